// The shipped question bank: enough prompts that a player does not run out,
// every one answerable on the keys and short enough for the prompt panel.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/QuestionBank.h"

namespace {

// The prompt count is a floor for the whole bank, while the answer count and the letter count
// apply to each prompt and each answer.
constexpr size_t MIN_PROMPTS = 1000;
constexpr size_t MIN_ANSWERS = 5;
constexpr size_t MIN_ANSWER_LETTERS = 3;
// Characters of the longest prompt: two lines of the prompt panel on the
// narrowest phone.
constexpr size_t MAX_PROMPT_CHARACTERS = 28;

const std::string BANK_PATH = std::string(PLANKQUIZ_ASSET_DIR) + "/resources/TitleAndAnswerJS.json";

// Returns the file's bytes as they stand, without newline translation. A file that cannot be
// opened gives an empty string and no error of its own.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty text passes, so PromptProblems has to catch it by length. A space, a digit or a
// lower-case letter fails: "GUINEA PIG" stops at its space.
bool UpperLetters(const std::string& text) {
    for (char c : text) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// Every broken rule of one prompt, one line each.
std::vector<std::string> PromptProblems(const TAA& prompt) {
    std::vector<std::string> problems;
    const std::string name = "\"" + prompt.title + "\"";
    // The limit itself is allowed: a title of 28 passes and one of 29 is reported.
    if (prompt.title.size() > MAX_PROMPT_CHARACTERS) {
        problems.push_back(name + " is " + std::to_string(prompt.title.size()) + " characters long");
    }
    if (prompt.answerArr.size() < MIN_ANSWERS) {
        problems.push_back(name + " has " + std::to_string(prompt.answerArr.size()) + " answers");
    }
    std::set<std::string> seen;
    for (const std::string& answer : prompt.answerArr) {
        // Length and letters share one report, so an answer that is both too short and in lower
        // case counts as one problem, not two. The message spells out 3 to 15 as plain text and
        // has to be changed by hand along with the limits.
        if (answer.size() < MIN_ANSWER_LETTERS || answer.size() > MAX_ANSWER_LENGTH || !UpperLetters(answer)) {
            problems.push_back(name + ": answer \"" + answer + "\" is not 3 to 15 letters A-Z");
        }
        // The comparison is exact, so "cat" next to "CAT" is not a repeat; it is reported for its
        // letters instead.
        if (!seen.insert(answer).second) problems.push_back(name + ": answer \"" + answer + "\" stands twice");
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Reads the bank afresh for each test. The fatal check in SetUp keeps a test body from running on
// a bank that did not parse, which would otherwise show up as misleading follow-on failures.
class ShippedBank : public testing::Test {
protected:
    void SetUp() override {
        text = ReadText(BANK_PATH);
        reading = ReadQuestionBank(text, BANK_PATH);
        ASSERT_EQ(reading.error, "");
    }
    const std::vector<TAA>& Prompts() const { return reading.info.titleAndAnswerList; }

    std::string text;
    BankReading reading;
};

// The raw text goes through the checker, and the parsed result must have skipped nothing.
// Comparing joined lines with an empty text, rather than counting them, makes a failure print each
// problem.
TEST_F(ShippedBank, IsCleanAndLoadsWhole) {
    EXPECT_EQ(Lines(CheckQuestionBank(text, BANK_PATH)), "");
    EXPECT_EQ(Lines(reading.skipped), "");
    EXPECT_GE(Prompts().size(), MIN_PROMPTS);
}

TEST_F(ShippedBank, EveryPromptFitsAndHasEnoughTypeableAnswers) {
    std::vector<std::string> problems;
    for (const TAA& prompt : Prompts()) {
        for (std::string& p : PromptProblems(prompt)) problems.push_back(std::move(p));
    }
    EXPECT_EQ(Lines(problems), "");
}

TEST_F(ShippedBank, NoPromptOrAnswerListStandsTwice) {
    std::map<std::string, std::string> titles;
    // Keyed by a set, so order does not matter: CAT, DOG and DOG, CAT are the same list.
    std::map<std::set<std::string>, std::string> answerLists;
    std::vector<std::string> problems;
    for (const TAA& prompt : Prompts()) {
        std::string shown;
        // Titles are compared in upper case, so "A Pet" and "A PET" count as one prompt. Only a to
        // z are folded; other characters stay as they are.
        for (char c : prompt.title) shown += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        // When the key is already there, emplace keeps the old entry and returns it, so the
        // message can name the earlier prompt that this one repeats.
        const auto title = titles.emplace(shown, prompt.title);
        if (!title.second) problems.push_back("\"" + prompt.title + "\" repeats \"" + title.first->second + "\"");
        const std::set<std::string> answers(prompt.answerArr.begin(), prompt.answerArr.end());
        const auto list = answerLists.emplace(answers, prompt.title);
        if (!list.second) {
            problems.push_back("\"" + prompt.title + "\" has the answers of \"" + list.first->second + "\"");
        }
    }
    EXPECT_EQ(Lines(problems), "");
}

// The rules catch what they are meant to: a bank with one fault of each kind.
TEST(BankContentRules, FlagEachFault) {
    // The first row is the valid base, and the rows after it with a nonzero count each break a
    // single rule, so that count is 1. The two long titles stand on either side of the limit, at
    // 28 and 29 characters.
    const struct {
        TAA prompt;
        size_t problems;
    } cases[] = {
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "GOLDFISH"}}, 0},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT"}}, 1},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "OX"}}, 1},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "GUINEA PIG"}}, 1},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "cat"}}, 1},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "CAT"}}, 1},
        {{"A PET", {"CAT", "DOG", "HAMSTER", "RABBIT", "STICKINSECTPAIRS"}}, 1},
        {{"AN ANIMAL WE KEEP IN A HOUSE", {"CAT", "DOG", "HAMSTER", "RABBIT", "GOLDFISH"}}, 0},
        {{"AN ANIMAL WE KEEP IN A HOUSE!", {"CAT", "DOG", "HAMSTER", "RABBIT", "GOLDFISH"}}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromptProblems(c.prompt).size(), c.problems) << c.prompt.title << ": " << Lines(PromptProblems(c.prompt));
    }
}

}  // namespace
