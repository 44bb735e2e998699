#pragma once

// How the outcome of reading a window description shows in a failure message:
//
//   ASSERT_TRUE(result.ok()) << show(result);
//
// Each form is a template over what it reads from the result, so that this header needs
// neither the parser's (core) nor the description reader's (ui/description) headers: a suite
// includes the one it tests.

#include <QString>

#include <string>

// A parsed window description (parseWindowDescription): "parsed", or "line:column: message".
template <typename ParseResult>
    requires requires(const ParseResult &result) {
        result.ok();
        result.error.toString();
    }
std::string show(const ParseResult &result)
{
    return result.ok() ? std::string("parsed") : result.error.toString().toStdString();
}

// A description read onto components (readDescription): "ok", or "line N: component.setting
// name [detail]" (the fault's fields as far as it has them; the words are the windows' layer's).
template <typename ReadResult>
    requires requires(const ReadResult &result) {
        result.ok == true;
        result.line + 0;
        QString(result.fault.component);
        QString(result.fault.setting);
        QString(result.fault.name);
        QString(result.detail);
    }
std::string show(const ReadResult &result)
{
    if (result.ok)
        return "ok";
    const QString setting = result.fault.setting.isEmpty()
                                ? QString()
                                : result.fault.component + u'.' + result.fault.setting + u' ';
    return QStringLiteral("line %1: %2%3 [%4]")
        .arg(result.line)
        .arg(setting, result.fault.name, result.detail)
        .toStdString();
}
