/*
 * Translates terms through one JSON table per language. Translate takes the language from
 * CurrentLanguage, which prefers the code given to SetLanguage over the environment's, and
 * TableFor loads that language's file on first use and keeps it. A file that cannot be read or
 * parsed is kept as an empty table, so its terms come back unchanged and the file is not tried
 * again at each lookup. The choice and the tables live in one process-wide state.
 */
#include "engine/services/Localization.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {

struct Table {
    std::unordered_map<std::string, std::string> texts;
    // Display order of each text, filled at load for right-to-left languages only.
    std::unordered_map<std::string, std::string> visual;
};

struct State {
    std::string chosen;
    std::string fromEnvironment;
    bool environmentRead = false;
    // Keyed by file path, so pointing the asset folder elsewhere loads afresh.
    std::unordered_map<std::string, Table> tables;
};

State& GetState() {
    static State state;
    return state;
}

// "he_IL.UTF-8@x" -> "he"; lower case.
std::string LanguagePart(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lang;
}

// A variable set to an empty string counts as unset, so the next one in line is tried.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// False with an empty error means the file is missing; LoadTable logs only when an error is left.
bool ReadFile(const std::string& path, std::string& content, std::string& error) {
    // A language nobody translated yet is normal, not an error.
    const TextFileStatus status = ReadTextFile(path, content, error);
    if (status == TextFileStatus::Missing) error.clear();
    return status == TextFileStatus::Read;
}

// "[json.exception.parse_error.101] parse error at line 2, column 7: ..." -> from "parse error".
std::string Reason(const nlohmann::json::exception& e) {
    std::string_view what = e.what();
    const size_t close = what.find("] ");
    if (!what.empty() && what.front() == '[' && close != std::string_view::npos) what.remove_prefix(close + 2);
    return std::string(what);
}

Table LoadTable(const std::string& path, bool rightToLeft) {
    Table table;
    std::string content, error;
    if (!ReadFile(path, content, error)) {
        if (!error.empty()) Log("Localization: cannot read " + error);
        return table;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(content);
    } catch (const nlohmann::json::exception& e) {
        Log("Localization: cannot read " + path + ": " + Reason(e));
        return table;
    }
    if (!root.is_object()) {
        Log("Localization: cannot read " + path + ": the table is not a JSON object of term -> text");
        return table;
    }
    int skipped = 0;
    std::string firstSkipped;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().is_string()) {
            // Only the first key is kept, so a table with many such entries costs one log line.
            if (skipped++ == 0) firstSkipped = it.key();
            continue;
        }
        const std::string& text = it.value().get_ref<const std::string&>();
        // Left out of the table, so Translate shows the term instead of a blank.
        if (text.empty()) continue;
        table.texts.emplace(it.key(), text);
        // Reordered once at load, so Translate only has to look up the result.
        if (rightToLeft) table.visual.emplace(it.key(), ToVisualOrder(text, true));
    }
    if (skipped > 0)
        Log("Localization: " + path + ": non-text entries skipped: " + std::to_string(skipped) + " (first: \"" +
            firstSkipped + "\")");
    return table;
}

const Table& TableFor(const std::string& lang) {
    // The code is used as given: "he_IL" looks for he_IL.json, though IsRightToLeft treats it as
    // "he".
    const std::string path = AssetDir() + "/locales/" + lang + ".json";
    auto& tables = GetState().tables;
    auto found = tables.find(path);
    // An unordered_map keeps references to its elements when it grows, so the returned table stays
    // valid until ForgetTables.
    if (found == tables.end()) found = tables.emplace(path, LoadTable(path, IsRightToLeft(lang))).first;
    return found->second;
}

}  // namespace

std::string LanguageFromEnvironment() {
    // Returned as it stands, while the locale variables below are cut to their language part.
    if (const char* own = NonEmptyEnv("PLANKQUIZ_LANG")) return own;
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    const char* locale = NonEmptyEnv("LC_ALL");
    if (!locale) locale = NonEmptyEnv("LC_MESSAGES");
    if (!locale) locale = NonEmptyEnv("LANG");
    if (!locale) return "en";
    const std::string lang = LanguagePart(locale);
    // "C.UTF-8" is cut to "c"; the C and POSIX locales name no language, so they give English.
    if (lang.empty() || lang == "c" || lang == "posix") return "en";
    return lang;
}

// The result refers to the shared state, so a later SetLanguage can change it under the caller.
const std::string& CurrentLanguage() {
    State& state = GetState();
    if (!state.chosen.empty()) return state.chosen;
    if (!state.environmentRead) {
        state.fromEnvironment = LanguageFromEnvironment();
        state.environmentRead = true;
    }
    return state.fromEnvironment;
}

void SetLanguage(std::string code) {
    State& state = GetState();
    state.chosen = std::move(code);
    // Going back to the environment reads it again, in case it changed.
    if (state.chosen.empty()) state.environmentRead = false;
}

bool IsRightToLeft(std::string_view lang) {
    static const char* const RTL_LANGUAGES[] = {"ar", "arc", "ckb", "dv", "fa", "he", "iw",
                                                "ps", "sd",  "syr", "ug", "ur", "yi"};
    // "he-IL" and "HE" both reduce to "he", so region and case do not matter.
    const std::string code = LanguagePart(lang);
    for (const char* rtl : RTL_LANGUAGES)
        if (code == rtl) return true;
    return false;
}

// The next Translate reads its file again, which also picks up a table that was missing before.
void ForgetTables() { GetState().tables.clear(); }

std::string Translate(const std::string& term, bool fixRtl) {
    const Table& table = TableFor(CurrentLanguage());
    // The visual texts are empty for left-to-right languages, which then use the plain texts even
    // with fixRtl set.
    const auto& texts = fixRtl && !table.visual.empty() ? table.visual : table.texts;
    const auto found = texts.find(term);
    return found == texts.end() ? term : found->second;
}

}  // namespace engine
