#pragma once

// What a harness asserts beyond "no crash": a broken promise of the code under test stops
// the run like a crash, so libFuzzer keeps the input that shows it.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFailure(const char *condition, const char *file, int line,
                                     const QString &detail)
{
    std::fprintf(stderr, "%s:%d: broken: %s\n%s\n", file, line, condition,
                 detail.toUtf8().constData());
    std::abort();
}

// FUZZ_CHECK(condition, detail): `detail` (a QString) says what was expected and what came.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzFailure(#condition, __FILE__, __LINE__, (detail));                                 \
    } while (false)
