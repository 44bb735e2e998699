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
requires requires(const ParseResult &result)
{
    result.ok();
    result.error.toString();
}
std::string show(const ParseResult &result)
{
    return result.ok() ? std::string("parsed") : result.error.toString().toStdString();
}

// A description read onto components (readDescription): "ok", or "line N: message [detail]".
template <typename ReadResult>
requires requires(const ReadResult &result)
{
    result.ok == true;
    result.line + 0;
    QString(result.message);
    QString(result.detail);
}
std::string show(const ReadResult &result)
{
    return result.ok ? std::string("ok")
                     : QStringLiteral("line %1: %2 [%3]")
                           .arg(result.line)
                           .arg(result.message, result.detail)
                           .toStdString();
}
