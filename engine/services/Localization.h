#pragma once
// Translated UI text. Each language has a table assets/locales/<lang>.json, a JSON
// object of term -> UTF-8 text, read the first time that language is asked for.
// A term with no translation (no table, no entry, or an empty entry) reads as
// itself, so untranslated UI still shows something. Main thread only.
#include <string>
#include <string_view>

namespace engine {

// The language the run's text is in: the one given to SetLanguage, else what the
// environment asks for (see LanguageFromEnvironment).
const std::string& CurrentLanguage();
// Overrides the language (a stored setting, a language menu). An empty code goes
// back to the environment's language.
void SetLanguage(std::string code);

// PLANKQUIZ_LANG as given; else the language part of the first set of LC_ALL,
// LC_MESSAGES, LANG ("fr_FR.UTF-8" -> "fr"); "en" when none is set or the
// locale is C / POSIX.
std::string LanguageFromEnvironment();

// Whether lang is written right to left ("he", "ar", "fa", "ur", ...). Region and
// encoding suffixes are ignored ("he_IL", "ar-EG").
bool IsRightToLeft(std::string_view lang);

// The current language's text for term, or term itself. With fixRtl, text of a
// right-to-left language comes back in display order (see ToVisualOrder).
std::string Translate(const std::string& term, bool fixRtl = true);

// Forgets every table read so far, so the next Translate reads its file again
// (tests, fuzzing).
void ForgetTables();

// Reorders UTF-8 text from reading order into the left-to-right order our text
// renderer draws, line by line: right-to-left runs are reversed (and Arabic is
// shaped), while numbers and embedded left-to-right words keep their order.
// rightToLeft sets the paragraph direction, i.e. which end a line starts at.
std::string ToVisualOrder(std::string_view text, bool rightToLeft);

}  // namespace engine
