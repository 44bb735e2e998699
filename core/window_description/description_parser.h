#pragma once

// Parses the text of a window description (UTF-8) into a DescriptionObject tree.
//
//   object frmMain: TfrmMain
//     Caption = ' Thermexa'
//     Font.Style = [fsBold]
//     object stbMain: TStatusBar
//       Panels = <
//         item
//           Width = 50
//         end>
//     end
//   end
//
// Any input is safe to parse: faults come back as a WindowDescriptionParseError with the line and
// column of the offending token and what was expected there; nesting of objects and
// collections is limited to kMaxDescriptionNesting levels, so hostile input cannot exhaust the
// stack.

#include "core/window_description/description_tree.h"

#include <QByteArrayView>
#include <QStringView>
#include <optional>

inline constexpr int kMaxDescriptionNesting = 64;

struct WindowDescriptionParseError
{
    int line = 0;   // 1-based
    int column = 0; // 1-based, in UTF-16 code units
    QString message;

    // "3:14: expected '=' after the setting name, found ':'"
    QString toString() const;
};

struct WindowDescriptionParseResult
{
    std::optional<DescriptionObject> root; // set exactly when the text parsed
    WindowDescriptionParseError error;

    bool ok() const { return root.has_value(); }
};

WindowDescriptionParseResult parseWindowDescription(QStringView text);
// The same for raw UTF-8 bytes (a byte-order mark is skipped); bytes that are not valid
// UTF-8 are an error on their line.
WindowDescriptionParseResult parseWindowDescription(QByteArrayView utf8);
