/*
 * Feeds question banks as text to the game's reader and to a stricter checker, and compares their
 * messages word for word. The reader gives back the playable records, one line for each thing it
 * skipped, and an error that is filled only when the text as a whole cannot be used. The checker
 * gives back just a list of problems, which is empty for a good bank. Records and answers are
 * numbered from 0 in the messages, while lines and columns count from 1.
 */
#include <gtest/gtest.h>

#include "level/QuestionBank.h"

namespace {

TEST(QuestionBank, LoaderSkipsWhatItCannotUseAndKeepsTheRest) {
    // Messages number records by their place in the file, not among those kept: "a pet" is record
    // 4 here but ends up at index 1.
    const std::string text = R"({"titleAndAnswerList": [
        {"title": "a fruit", "answerArr": ["apple", "", "pear"]},
        {"title": "nothing", "answerArr": []},
        {"title": "blank", "answerArr": [""]},
        {"title": "no list"},
        {"title": "a pet", "answerArr": ["cat"], "extra": 1},
        {"answerArr": ["untitled"]}
    ]})";
    const BankReading reading = ReadQuestionBank(text, "bank.json");
    EXPECT_EQ(reading.error, "");
    ASSERT_EQ(reading.info.titleAndAnswerList.size(), 2u);
    EXPECT_EQ(reading.info.titleAndAnswerList[0].title, "a fruit");
    EXPECT_EQ(reading.info.titleAndAnswerList[0].answerArr, (std::vector<std::string>{"apple", "pear"}));
    EXPECT_EQ(reading.info.titleAndAnswerList[1].title, "a pet");
    // Record 2 gives two lines, since skipping its one empty answer leaves it with none. The extra
    // key in record 4 is ignored without a line.
    EXPECT_EQ(reading.skipped, (std::vector<std::string>{
                                   "bank.json: record 0 (\"a fruit\"): answer 1 is empty; skipped",
                                   "bank.json: record 1 (\"nothing\") has no answers; skipped",
                                   "bank.json: record 2 (\"blank\"): answer 0 is empty; skipped",
                                   "bank.json: record 2 (\"blank\") has no answers; skipped",
                                   "bank.json: record 3 (\"no list\") has no answers; skipped",
                                   "bank.json: record 5 (\"\") has no title; skipped",
                               }));
}

// One mis-encoded byte (a Latin-1 "é") costs its record, not the bank.
TEST(QuestionBank, ABadByteCostsOnlyItsRecord) {
    const std::string text = "{\"titleAndAnswerList\": [\n"
                             "  {\"title\": \"a pet\", \"answerArr\": [\"cat\"]},\n"
                             "  {\"title\": \"caf\xE9\", \"answerArr\": [\"tea\"]},\n"
                             "  {\"title\": \"a drink\", \"answerArr\": [\"th\xE9\", \"milk\"], \"n\xE9\": 1},\n"
                             "  {\"title\": \"caf\xC3\xA9\", \"answerArr\": [\"latte\"]}\n"
                             "], \"note\": \"\xFF\"}";
    const BankReading reading = ReadQuestionBank(text, "b.json");
    EXPECT_EQ(reading.error, "");
    // The drink record is lost although its answer milk is sound, because one bad byte anywhere in
    // a record drops it whole, even in an unused key.
    ASSERT_EQ(reading.info.titleAndAnswerList.size(), 2u);
    EXPECT_EQ(reading.info.titleAndAnswerList[0].title, "a pet");
    EXPECT_EQ(reading.info.titleAndAnswerList[1].title, "caf\xC3\xA9") << "well-formed UTF-8 is kept as it is";
    // Each bad byte gets its own line, so record 2 appears twice. The one in the note lies outside
    // the records: it names no record and costs none.
    EXPECT_EQ(reading.skipped, (std::vector<std::string>{
                                   "b.json:3:17: record 1: byte 0xE9 is not UTF-8; skipped",
                                   "b.json:4:41: record 2: byte 0xE9 is not UTF-8; skipped",
                                   "b.json:4:56: record 2: byte 0xE9 is not UTF-8; skipped",
                                   "b.json:6:13: byte 0xFF is not UTF-8; skipped",
                               }));
}

TEST(QuestionBank, ValuesOfTheWrongKindAreSkipped) {
    // Keys count only at their own level, so the answerArr inside notes and the title inside other
    // are passed over without a line.
    const std::string text = R"({"titleAndAnswerList": [
        {"title": 7, "answerArr": ["one"]},
        {"title": "a pet", "answerArr": ["cat", 3, {"x": "dog"}, ["cow"], "hen"], "notes": {"answerArr": [1]}},
        "loose",
        {"title": "a fish", "answerArr": "cod"}
    ], "other": [{"title": 1}]})";
    const BankReading reading = ReadQuestionBank(text, "b.json");
    ASSERT_EQ(reading.info.titleAndAnswerList.size(), 1u) << "a record whose title is not a string is not played";
    EXPECT_EQ(reading.info.titleAndAnswerList[0].answerArr, (std::vector<std::string>{"cat", "hen"}));
    // Only strings move the answer number on. After cat, which is answer 0, the number, the object
    // and the list are therefore all called answer 1. Record 3 gets a second line because a string
    // in place of the list leaves it without answers.
    EXPECT_EQ(reading.skipped, (std::vector<std::string>{
                                   "b.json: record 0 (\"\"): the title is a number, not a string; skipped",
                                   "b.json: record 1 (\"a pet\"): answer 1 is a number, not a string; skipped",
                                   "b.json: record 1 (\"a pet\"): answer 1 is an object, not a string; skipped",
                                   "b.json: record 1 (\"a pet\"): answer 1 is a list, not a string; skipped",
                                   "b.json: record 2 (\"\"): a record is {\"title\": ..., \"answerArr\": [...]}, not a string; skipped",
                                   "b.json: record 3 (\"a fish\"): answerArr is a string, not a list; skipped",
                                   "b.json: record 3 (\"a fish\") has no answers; skipped",
                               }));
}

TEST(QuestionBank, UnreadableFileIsOneLine) {
    // The first text breaks at the bracket in column 17 of its second line, where another key
    // should follow the comma. The second is valid JSON with the wrong root, so it is reported at
    // the very start. The syntax messages follow the wording of nlohmann::json, so a change of
    // that library can alter them.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"titleAndAnswerList\": [\n  {\"title\": \"x\",]}", "bank.json:2:17: syntax error while parsing object key - unexpected ']'; expected string literal"},
        {"[]", "bank.json:1:1: expected {\"titleAndAnswerList\": [records]}"},
        {"", "bank.json:1:1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const auto& c : cases) {
        const BankReading reading = ReadQuestionBank(c.text, "bank.json");
        EXPECT_EQ(reading.error, c.error);
        // An error leaves no records behind, not even those read before the break.
        EXPECT_TRUE(reading.info.titleAndAnswerList.empty());
    }
}

TEST(QuestionBank, CheckerListsEveryProblem) {
    // PASSIONFRUITTREE has 16 letters, one over the limit. The last answer takes two bytes per
    // letter in UTF-8 and so more than 15 bytes, yet it draws no complaint about length, because
    // letters are counted and not bytes. Inside the raw string the escapes reach the JSON parser
    // unchanged.
    const std::string text = R"({"titleAndAnswerList": [
        {"title": "A FRUIT", "answerArr": ["apple", "PASSIONFRUITTREE", "ice cream", ""]},
        {"title": "a fruit", "answerArr": ["pear"]},
        {"title": "NOTHING", "answerArr": []},
        {"title": "", "answerArr": ["cat"]},
        {"answerArr": ["dog"]},
        {"title": "a word", "answerArr": ["\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9"]}
    ]})";
    // Prompts are compared without regard to case, so "a fruit" repeats "A FRUIT". An empty title
    // and a missing one get different messages.
    EXPECT_EQ(CheckQuestionBank(text, "b.json"),
              (std::vector<std::string>{
                  "b.json: record 0 (\"A FRUIT\"): answer 1 \"PASSIONFRUITTREE\" is longer than 15 letters and can never be typed",
                  "b.json: record 0 (\"A FRUIT\"): answer 2 \"ice cream\" holds characters the on-screen keyboard cannot type",
                  "b.json: record 0 (\"A FRUIT\"): answer 3 is empty",
                  "b.json: record 1 (\"a fruit\") repeats the prompt of record 0",
                  "b.json: record 2 (\"NOTHING\") has no answers",
                  "b.json: record 3 (\"\") has an empty title",
                  "b.json: record 4 (\"\") has no title",
                  "b.json: record 5 (\"a word\"): answer 0 \"\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\" holds characters the on-screen keyboard cannot type",
              }));
    // An empty list is a problem only to the checker; the reader accepts it without an error.
    EXPECT_EQ(CheckQuestionBank(R"({"titleAndAnswerList": []})", "b.json"),
              std::vector<std::string>{"b.json: the list of prompts is empty"});
    EXPECT_EQ(CheckQuestionBank(R"({"titleAndAnswerList": [{"title": "A PET", "answerArr": ["cat"]}]})", "b.json"),
              std::vector<std::string>{});
}

// A bank in the plain shape takes a quicker road than one with anything else
// in it; both must read the same. An unused root key sends the same records
// down the full reader.
TEST(QuestionBank, PlainBanksReadAsTheFullReaderReadsThem) {
    // The rows vary what the quick road has to handle itself: white space, key order, missing
    // keys, escapes, UTF-8 of two to four bytes, repeated keys and a surrogate pair. For a
    // repeated title the last one wins.
    const struct {
        const char* text;
        std::vector<std::string> titles;
    } cases[] = {
        {"{\"titleAndAnswerList\": []}", {}},
        {" \r\n{ \"titleAndAnswerList\" :[ {\"title\":\"a pet\",\"answerArr\":[\"cat\" , \"dog\"]}\t] } \n", {"a pet"}},
        {R"({"titleAndAnswerList": [{"answerArr": ["cat"], "title": "after"}, {}, {"title": "bare"}, {"answerArr": ["x"]}]})", {"after"}},
        {R"({"titleAndAnswerList": [{"title": "q \"x\" \\ \/ \b\f\n\r\t", "answerArr": ["a\"b", ""]}]})", {"q \"x\" \\ / \b\f\n\r\t"}},
        {"{\"titleAndAnswerList\": [{\"title\": \"caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8D\x8E\", \"answerArr\": [\"th\xC3\xA9\"]}]}", {"caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8D\x8E"}},
        {R"({"titleAndAnswerList": [{"title": "one", "title": "two", "answerArr": ["a"], "answerArr": ["", "b"]}]})", {"two"}},
        {R"({"titleAndAnswerList": [{"title": "\u00c9t\u00e9", "answerArr": ["\ud83c\udf4e"]}]})", {"\xC3\x89t\xC3\xA9"}},
    };
    for (const auto& c : cases) {
        const std::string plain = c.text;
        // Everything up to and including the first brace is replaced, so leading white space drops
        // out and the rest stays as it was. The added text would shift columns, but the lines
        // expected for these rows name records only, so both readings can be compared directly.
        const std::string full = "{\"unused\": 0," + plain.substr(plain.find('{') + 1);
        const BankReading quick = ReadQuestionBank(plain, "b.json");
        const BankReading reference = ReadQuestionBank(full, "b.json");
        EXPECT_EQ(quick.error, "") << plain;
        EXPECT_EQ(quick.error, reference.error) << plain;
        EXPECT_EQ(quick.skipped, reference.skipped) << plain;
        std::vector<std::string> titles;
        // The sizes have to agree before the loop, which uses one index for both lists.
        ASSERT_EQ(quick.info.titleAndAnswerList.size(), reference.info.titleAndAnswerList.size()) << plain;
        for (size_t i = 0; i < quick.info.titleAndAnswerList.size(); ++i) {
            titles.push_back(quick.info.titleAndAnswerList[i].title);
            EXPECT_EQ(quick.info.titleAndAnswerList[i].title, reference.info.titleAndAnswerList[i].title) << plain;
            EXPECT_EQ(quick.info.titleAndAnswerList[i].answerArr, reference.info.titleAndAnswerList[i].answerArr) << plain;
        }
        // Without this check two readers that were wrong in the same way would still pass.
        EXPECT_EQ(titles, c.titles) << plain;
    }
    // Row 5 is the one with repeated keys. The empty answer at the head of its second list is
    // skipped, which leaves a and b.
    const BankReading both = ReadQuestionBank(cases[5].text, "b.json");
    EXPECT_EQ(both.info.titleAndAnswerList.at(0).answerArr, (std::vector<std::string>{"a", "b"}))
        << "repeated answer lists add up";
}

// Where the plain shape breaks off, the full reader's messages stand.
TEST(QuestionBank, ABrokenPlainBankKeepsItsErrors) {
    const BankReading cut = ReadQuestionBank("{\"titleAndAnswerList\": [{\"title\": \"a\", \"answerArr\": [\"b\"", "b.json");
    // The text is 56 bytes long, and the error points just past its end.
    EXPECT_EQ(cut.error, "b.json:1:57: syntax error while parsing array - unexpected end of input; expected ']'");
    // JSON allows no raw character below 0x20 in a string, so this spoils the whole bank.
    const BankReading control = ReadQuestionBank("{\"titleAndAnswerList\": [{\"title\": \"a\x01\", \"answerArr\": [\"b\"]}]}", "b.json");
    EXPECT_NE(control.error, "") << "a control character in a string is a syntax error";
    // Anything but white space after the closing brace is an error, so a reader may not stop at
    // that brace.
    const BankReading trailing = ReadQuestionBank("{\"titleAndAnswerList\": []} x", "b.json");
    EXPECT_NE(trailing.error, "");
    const BankReading del = ReadQuestionBank("{\"titleAndAnswerList\": [{\"title\": \"a\x7F\", \"answerArr\": [\"b\"]}]}", "b.json");
    // JSON itself permits 0x7F, so unlike 0x01 it costs only its record.
    EXPECT_EQ(del.skipped, std::vector<std::string>{"b.json:1:37: record 0: byte 0x7F is a control character; skipped"});
}

}  // namespace
