#include "level/QuestionBank.h"

#include <map>

#include "util/TextUtils.h"
#include "engine/scene/JsonFile.h"

namespace {

using Json = nlohmann::json;

std::string RecordName(const std::string& source, size_t index, const std::string& title) {
    return source + ": record " + std::to_string(index) + " (\"" + title + "\")";
}

// The records, or an error line when the root is not {"titleAndAnswerList": [...]}.
const Json* RecordList(const engine::JsonFile& file, std::string& error) {
    const Json& root = file.root;
    if (!root.is_object() || !root.contains("titleAndAnswerList") || !root["titleAndAnswerList"].is_array()) {
        error = file.Where({}) + ": expected {\"titleAndAnswerList\": [records]}";
        return nullptr;
    }
    return &root["titleAndAnswerList"];
}

// A record's title and answers; non-string values become problems.
TAA ReadRecord(const engine::JsonFile& file, const Json& record, size_t index, std::vector<std::string>& problems) {
    TAA taa;
    const engine::JsonPath at{{"titleAndAnswerList", -1}, {{}, static_cast<int>(index)}};
    if (!record.is_object()) {
        problems.push_back(file.Where(at) + ": a record is {\"title\": ..., \"answerArr\": [...]}");
        return taa;
    }
    if (record.contains("title")) {
        if (record["title"].is_string()) {
            taa.title = record["title"].get<std::string>();
        } else {
            problems.push_back(file.Where(at) + ": the title is not a string");
        }
    }
    if (!record.contains("answerArr")) return taa;
    const Json& answers = record["answerArr"];
    for (size_t i = 0; answers.is_array() && i < answers.size(); ++i) {
        if (answers[i].is_string()) {
            taa.answerArr.push_back(answers[i].get<std::string>());
        } else {
            problems.push_back(RecordName(file.path, index, taa.title) + ": answer " + std::to_string(i) + " is not a string");
        }
    }
    if (!answers.is_array()) problems.push_back(RecordName(file.path, index, taa.title) + ": answerArr is not a list");
    return taa;
}

bool Typeable(const std::string& upper) {
    for (char c : upper) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

BankReading ReadQuestionBank(const std::string& text, const std::string& source) {
    BankReading reading;
    const std::shared_ptr<const engine::JsonFile> file = engine::ParseJsonText(source, text, reading.error);
    if (!file) return reading;
    const Json* records = RecordList(*file, reading.error);
    if (!records) return reading;
    for (size_t index = 0; index < records->size(); ++index) {
        std::vector<std::string> problems;
        TAA taa = ReadRecord(*file, (*records)[index], index, problems);
        for (std::string& p : problems) reading.skipped.push_back(p + "; skipped");
        std::vector<std::string> kept;
        for (size_t i = 0; i < taa.answerArr.size(); ++i) {
            if (taa.answerArr[i].empty()) {
                reading.skipped.push_back(RecordName(source, index, taa.title) + ": answer " + std::to_string(i) +
                                          " is empty; skipped");
            } else {
                kept.push_back(std::move(taa.answerArr[i]));
            }
        }
        if (kept.empty()) {
            reading.skipped.push_back(RecordName(source, index, taa.title) + " has no answers; skipped");
            continue;
        }
        taa.answerArr = std::move(kept);
        reading.info.titleAndAnswerList.push_back(std::move(taa));
    }
    return reading;
}

std::vector<std::string> CheckQuestionBank(const std::string& text, const std::string& source) {
    std::vector<std::string> problems;
    std::string error;
    const std::shared_ptr<const engine::JsonFile> file = engine::ParseJsonText(source, text, error);
    const Json* records = file ? RecordList(*file, error) : nullptr;
    if (!records) return {error};
    std::map<std::string, size_t> titles;
    for (size_t index = 0; index < records->size(); ++index) {
        const TAA taa = ReadRecord(*file, (*records)[index], index, problems);
        const std::string name = RecordName(source, index, taa.title);
        if (taa.answerArr.empty()) problems.push_back(name + " has no answers");
        const auto [seen, fresh] = titles.emplace(TextUtils::ToUpper(taa.title), index);
        if (!fresh) problems.push_back(name + " repeats the prompt of record " + std::to_string(seen->second));
        for (size_t i = 0; i < taa.answerArr.size(); ++i) {
            const std::string& answer = taa.answerArr[i];
            const std::string what = name + ": answer " + std::to_string(i) + " \"" + answer + "\"";
            if (answer.empty()) {
                problems.push_back(name + ": answer " + std::to_string(i) + " is empty");
            } else if (answer.size() > MAX_ANSWER_LENGTH) {
                problems.push_back(what + " is longer than " + std::to_string(MAX_ANSWER_LENGTH) + " letters and can never be typed");
            } else if (!Typeable(TextUtils::ToUpper(answer))) {
                problems.push_back(what + " holds characters the on-screen keyboard cannot type");
            }
        }
    }
    return problems;
}
