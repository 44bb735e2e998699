#pragma once

// Names the cases of a parameterised suite, so that ctest and a failure say which row of a
// table failed (Cases/LoadTableContents.Test/crlf rather than .../0):
//
//   INSTANTIATE_TEST_SUITE_P(Cases, LoadTableContents, testing::Values(...), CaseName());
//
// A case is named by its `name` field, a text case by its text, a pair or tuple by its element
// that has a `name` field or else by its first text. CaseNameBy<&Case::field>() names the cases
// by another text field. Characters a test name cannot hold (anything but ASCII letters, digits
// and '_') are left out; GoogleTest itself rejects a name that is empty or given twice.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace case_name_detail {

template <typename T>
concept Text = std::is_convertible_v<const T &, std::string_view>;

template <typename T>
concept Named = requires(const T &value) {
    { value.name } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept TupleLike = requires { std::tuple_size<T>::value; };

inline std::string testName(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            name += c;
    }
    return name;
}

template <typename Tuple> std::string nameOfTuple(const Tuple &elements)
{
    return std::apply(
        [](const auto &...element) {
            std::optional<std::string> named;
            std::optional<std::string> text;
            const auto consider = [&](const auto &value) {
                using Element = std::decay_t<decltype(value)>;
                if constexpr (Named<Element>) {
                    if (!named)
                        named = testName(value.name);
                } else if constexpr (Text<Element>) {
                    if (!text)
                        text = testName(value);
                }
            };
            (consider(element), ...);
            return named ? *named : text.value_or(std::string());
        },
        elements);
}

template <typename Case> std::string nameOf(const Case &value)
{
    if constexpr (Named<Case>)
        return testName(value.name);
    else if constexpr (Text<Case>)
        return testName(value);
    else if constexpr (TupleLike<Case>)
        return nameOfTuple(value);
    else
        static_assert(Named<Case>, "a case needs a `name` field, or use CaseNameBy");
}

} // namespace case_name_detail

struct CaseName
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return case_name_detail::nameOf(info.param);
    }
};

template <auto field> struct CaseNameBy
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return case_name_detail::testName(info.param.*field);
    }
};
