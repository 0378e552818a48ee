#!/usr/bin/env python3
"""Checks the question bank's content rules, one line per problem.

    tools/bank/check_bank.py [assets/resources/TitleAndAnswerJS.json]

Rules: at least MIN_PROMPTS prompts; each prompt at most MAX_PROMPT_CHARS
characters, upper case, never repeated; at least MIN_ANSWERS answers per
prompt, each MIN_LETTERS to MAX_LETTERS letters A-Z, none twice in a prompt;
no two prompts with the same set of answers. `--stats` also prints the
number of prompts and answers and the spread of answer lengths.
Exit status 1 when a rule is broken.
"""
import json
import re
import sys
from collections import Counter

MIN_PROMPTS = 1000
MIN_ANSWERS = 5
MIN_LETTERS = 3
MAX_LETTERS = 15
# Two lines of the prompt panel on the narrowest phone hold this many characters.
MAX_PROMPT_CHARS = 28

ANSWER = re.compile(r"^[A-Z]{%d,%d}$" % (MIN_LETTERS, MAX_LETTERS))


def problems_of(records):
    problems = []
    if len(records) < MIN_PROMPTS:
        problems.append(f"{len(records)} prompts, fewer than {MIN_PROMPTS}")
    titles = {}
    answer_sets = {}
    for index, record in enumerate(records):
        title = record.get("title", "")
        answers = record.get("answerArr", [])
        name = f"record {index} ({title!r})"
        if set(record) != {"title", "answerArr"}:
            problems.append(f"{name}: keys are {sorted(record)}, not title and answerArr")
        if len(title) > MAX_PROMPT_CHARS:
            problems.append(f"{name}: prompt of {len(title)} characters, more than {MAX_PROMPT_CHARS}")
        if title != title.upper() or title != title.strip() or "  " in title:
            problems.append(f"{name}: prompt not upper case or not trimmed")
        if title.upper() in titles:
            problems.append(f"{name}: repeats the prompt of record {titles[title.upper()]}")
        titles.setdefault(title.upper(), index)
        if len(answers) < MIN_ANSWERS:
            problems.append(f"{name}: {len(answers)} answers, fewer than {MIN_ANSWERS}")
        for answer in answers:
            if not isinstance(answer, str) or not ANSWER.match(answer):
                problems.append(f"{name}: answer {answer!r} is not {MIN_LETTERS} to {MAX_LETTERS} letters A-Z")
        for answer, count in Counter(answers).items():
            if count > 1:
                problems.append(f"{name}: answer {answer!r} stands {count} times")
        key = frozenset(answers)
        if key in answer_sets:
            problems.append(f"{name}: same answers as record {answer_sets[key]}")
        answer_sets.setdefault(key, index)
    return problems


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    path = args[0] if args else "assets/resources/TitleAndAnswerJS.json"
    with open(path, encoding="utf-8") as f:
        records = json.load(f)["titleAndAnswerList"]
    problems = problems_of(records)
    for line in problems:
        print(f"{path}: {line}")
    if "--stats" in argv:
        answers = [a for r in records for a in r["answerArr"]]
        lengths = Counter(len(a) for a in answers)
        print(f"{len(records)} prompts, {len(answers)} answers")
        print("answer lengths: " + ", ".join(f"{n}:{lengths[n]}" for n in sorted(lengths)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
