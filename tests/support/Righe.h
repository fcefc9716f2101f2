#pragma once
// Rows of the parameter tables as gtest shows them. gtest prints a value it
// has no printer for as its raw bytes, pointers included, so a failure would
// name its row by an address that changes on every run: every row type
// prints as its name instead. A file brings these in with
// `using prova::PrintTo;` in the namespace of its rows, where gtest's
// argument-dependent lookup finds them.
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace prova {

template <typename Riga>
concept ConNome = requires(const Riga& r) {
    { r.nome } -> std::convertible_to<std::string_view>;
};

template <ConNome Riga>
void PrintTo(const Riga& r, std::ostream* os) {
    *os << r.nome;
}

// The name of an instantiated case: its row's name.
struct NomeRiga {
    template <ConNome Riga>
    std::string operator()(const ::testing::TestParamInfo<Riga>& i) const {
        return i.param.nome;
    }
};

}  // namespace prova

// Colours and languages in failure messages: a colour as the 0xBBGGRR the
// tables write, a language by its name, not as plain numbers.
#include <cstdint>
#include <cstdio>
#include <optional>

namespace prova {

inline std::string comeColore(std::uint32_t c) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%06X", static_cast<unsigned>(c));
    return s;
}

inline std::string comeColore(const std::optional<std::uint32_t>& c) { return c ? comeColore(*c) : "no colour"; }

// A colour, or a table's optional colour (none: the label keeps its own).
template <typename A, typename B>
::testing::AssertionResult StessoColore(const char* ea, const char* eb, const A& a, const B& b) {
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " is " << comeColore(a) << ", " << eb << " is " << comeColore(b);
}

inline ::testing::AssertionResult AltroColore(const char* ea, const char* eb, std::uint32_t a, std::uint32_t b) {
    if (a != b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ea << " and " << eb << " are both " << comeColore(a);
}

// The languages in the order of the content tables.
inline const char* nomeLingua(int l) {
    static const char* const nomi[] = {"Italian", "French", "Spanish", "English"};
    return l >= 0 && l < 4 ? nomi[l] : "no language";
}

}  // namespace prova

#define EXPECT_COLORE(a, b) EXPECT_PRED_FORMAT2(::prova::StessoColore, a, b)
#define ASSERT_COLORE(a, b) ASSERT_PRED_FORMAT2(::prova::StessoColore, a, b)
#define EXPECT_ALTRO_COLORE(a, b) EXPECT_PRED_FORMAT2(::prova::AltroColore, a, b)
