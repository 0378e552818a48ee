// The game's commands for headless input scripts: on-screen keys, typing, the
// system keyboard, taps and presses, whole answers; and the game's part of
// the runner's state summary.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "fx/FXRagdoll.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/QuestionBank.h"
#include "race/RaceCharacter.h"
#include "ui/GameOptions.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIGame.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"
#include "ui/UIScreenFit.h"
#include "util/TextUtils.h"

namespace {

using Args = std::vector<std::string>;

// Rebuilds a text of several words from the parsed arguments, with a single space between them. No
// arguments give an empty string.
std::string Join(const Args& args) {
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return text;
}

// Taps the centre of an object the way a finger would, through hit testing.
std::string TapOn(engine::World& world, engine::SceneObject& object) {
    // Commands answer with an empty string when they did their work and with a reason otherwise.
    // Here an empty answer means only that the tap was sent: it goes by screen position, so
    // whatever hit testing finds at that point receives it, even if that is another object lying
    // over this one.
    engine::Vec2 screen;
    if (!engine::RectCenterOnScreen(object, screen)) return object.name + " is not on a canvas";
    engine::UIInputOf(world).Tap(screen);
    return "";
}

// The on-screen key with this label; DELETE and CONFIRM name the two special keys.
engine::SceneObject* FindKey(engine::World& world, const std::string& label) {
    // The two special keys are looked up by object name instead of by label. A hidden one counts
    // as missing, so PressKey reports it rather than tapping a spot where nothing shows.
    if (label == "DELETE" || label == "CONFIRM") {
        engine::SceneObject* key = world.Find(label == "DELETE" ? "DeleteKey" : "ConfirmKey");
        return key && key->ActiveInHierarchy() ? key : nullptr;
    }
    for (engine::SceneObject* root : world.Roots()) {
        for (Keyboard* key : root->GetComponentsInChildren<Keyboard>()) {
            const engine::UIText* text = key->keyText.Get();
            // The label must match exactly, including its case: "a" does not find a key that shows
            // "A". The first match in root order wins.
            if (text && text->text == label) return &key->GameObject();
        }
    }
    return nullptr;
}

std::string PressKey(engine::World& world, const std::string& label) {
    engine::SceneObject* key = FindKey(world, label);
    if (!key) return "no on-screen key " + label;
    return TapOn(world, *key);
}

// Sends one tap per character, all in the same call, so no frame passes between them. It stops at
// the first key it can't find, and nothing takes back the letters tapped before it: if no key
// shows "1", "AB1" taps A and B and then returns the reason.
std::string TypeWord(engine::World& world, const std::string& word) {
    for (char c : word) {
        const std::string reason = PressKey(world, std::string(1, c));
        if (!reason.empty()) return reason;
    }
    return "";
}

// Accepts only A to Z, from one letter up to MAX_ANSWER_LENGTH. Lower case fails too, so callers
// pass the word through ToUpper first; "ICE CREAM" fails because of its space.
bool Typeable(const std::string& word) {
    if (word.empty() || word.size() > MAX_ANSWER_LENGTH) return false;
    for (char c : word) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// Types a whole answer to the current prompt and confirms it, by the same key taps as the single
// commands.
std::string Answer(engine::World& world, const Args& args) {
    GameManager* game = GameManager::instance.Get();
    if (!game) return "no level is running";
    if (args.size() != 1 || (args[0] != "right" && args[0] != "wrong")) return "answer needs right or wrong";
    std::string word;
    const std::vector<std::string>& answers = game->currentTitle.answerArr;
    if (args[0] == "right") {
        // Takes the first accepted answer that the keys can type, in list order. With "New York"
        // and "nyc" the space rules out the first, so "NYC" is typed.
        for (const std::string& a : answers) {
            if (Typeable(TextUtils::ToUpper(a))) {
                word = TextUtils::ToUpper(a);
                break;
            }
        }
        if (word.empty()) return "the prompt has no answer the keys can type";
    } else {
        // Starts from an unlikely word and lengthens it until no accepted answer equals it in
        // upper case. If "zqx" is accepted, the word becomes "ZQXZ". The lambda captures the word
        // by reference, so each round tests the longer one.
        word = "ZQX";
        auto matches = [&] {
            for (const std::string& a : answers) {
                if (TextUtils::ToUpper(a) == word) return true;
            }
            return false;
        };
        while (matches()) word += "Z";
    }
    const std::string reason = TypeWord(world, word);
    // CONFIRM is tapped only after every letter was sent, so a half-typed word is never submitted
    // from here.
    return reason.empty() ? PressKey(world, "CONFIRM") : reason;
}

// Runs the action on the focused system keyboard before returning, which lets callers capture
// their locals by reference. With no keyboard in focus the action is skipped and the script gets a
// reason.
std::string WithKeyboard(const std::function<void(engine::TouchKeyboard&)>& action) {
    engine::TouchKeyboard* keyboard = engine::TouchKeyboards().Focused();
    if (!keyboard) return "the system keyboard is not open";
    action(*keyboard);
    return "";
}

// Finds the button by its object's name, not by the text it shows. The arguments are joined
// because such a name may hold spaces. Where several buttons share a name, only the first found is
// tapped.
std::string Press(engine::World& world, const Args& args) {
    const std::string name = Join(args);
    for (engine::SceneObject* root : world.Roots()) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            if (button->GameObject().name == name) return TapOn(world, button->GameObject());
        }
    }
    return "no active button " + name;
}

// An unset label reads as empty text, so the summary keeps its key instead of dropping it.
std::string LabelText(const engine::Ref<engine::UIText>& label) {
    const engine::UIText* l = label.Get();
    return l ? l->text : std::string();
}

nlohmann::ordered_json PageState(const engine::Ref<UIPage>& page) {
    const UIPage* p = page.Get();
    // JSON null marks a page that isn't set, which a reader can tell apart from a page that exists
    // but is not in.
    if (!p) return nullptr;
    return {{"state", p->State()}, {"active", p->GameObject().ActiveInHierarchy()}};
}

// A quiz panel stands at its in position (on screen).
bool PanelIn(const engine::Ref<TestUIPage>& panel) {
    const TestUIPage* p = panel.Get();
    // The half unit of tolerance absorbs small position errors. A panel still further than that
    // from its in position counts as not in, and so does an unset one.
    return p && glm::distance(p->GetTransform().LocalPosition(), p->inPos) < 0.5f;
}

// The prize place (1 to 3) the character stands on, 0 for none.
int PrizePlaceUnder(const GameManager& game, const engine::SceneObject& object) {
    for (size_t k = 0; k < game.acceptPrizeList.size(); ++k) {
        const engine::SceneObject* prize = game.acceptPrizeList[k].Get();
        // The list counts from 0 and places from 1, so a match at index 0 gives place 1. The
        // character must be within 0.01 units of the prize's position; at 0.02 it still gets 0.
        if (prize && glm::distance(prize->transform.Position(), object.transform.Position()) < 0.01f) return static_cast<int>(k) + 1;
    }
    return 0;
}

// Where each character stands in the race, and what it shows.
nlohmann::ordered_json CharacterState(const GameManager& game, const engine::SceneObject& object) {
    // Name, prize place and position are present for every character; the race, animator and
    // ragdoll keys appear only when the object has that component.
    nlohmann::ordered_json out = {{"name", object.name}};
    if (const RaceCharacter* c = object.GetComponent<RaceCharacter>()) {
        out["currentPart"] = c->currentPart;
        out["currnetBridgeIndex"] = c->currnetBridgeIndex;
        out["targetBridgeIndex"] = c->targetBridgeIndex;
        out["totalBridge"] = c->totalBridge;
        out["isDead"] = c->isDead;
        out["knocked"] = c->isDead;
        out["isInPlatForm"] = c->isInPlatForm;
    }
    if (const engine::Animator* animator = object.GetComponentInChildren<engine::Animator>(true)) out["state"] = animator->ShownState();
    if (const FXRagdoll* ragdoll = object.GetComponent<FXRagdoll>()) out["ragdoll"] = ragdoll->EnableRagdoll();
    out["prizePlace"] = PrizePlaceUnder(game, object);
    const engine::Vec3 at = object.transform.Position();
    // Rounds to three decimals to keep summaries short and comparable: 1.23456 becomes 1235 / 1000
    // = 1.235. Widening to double before the division avoids the long tail of digits a float would
    // show in the JSON.
    out["position"] = {std::round(static_cast<double>(at.x) * 1000) / 1000, std::round(static_cast<double>(at.y) * 1000) / 1000,
                       std::round(static_cast<double>(at.z) * 1000) / 1000};
    return out;
}

// The finish's confetti bursts: switched on, and how many pieces are in the air.
nlohmann::ordered_json ConfettiState(const engine::ObjectRef& confetti) {
    nlohmann::ordered_json bursts = nlohmann::ordered_json::array();
    const engine::SceneObject* holder = confetti.Get();
    // An unset holder gives an empty list, so the "confetti" key is an array either way.
    if (!holder) return bursts;
    for (const engine::Transform* child : holder->transform.Children()) {
        const engine::SceneObject& burst = child->Object();
        const engine::ParticleSystem* particles = burst.GetComponent<engine::ParticleSystem>();
        bursts.push_back({{"name", burst.name}, {"active", burst.ActiveInHierarchy()},
                          {"particles", particles ? particles->Particles().size() : 0}});
    }
    return bursts;
}

// Reads the game's shared instances, so the world argument goes unused. Without a GameManager the
// result stays JSON null. Several keys exist only while their source does, so a reader must allow
// for their absence.
nlohmann::ordered_json GameSummary(const engine::World&) {
    nlohmann::ordered_json out;
    const GameManager* game = GameManager::instance.Get();
    if (!game) return out;
    nlohmann::ordered_json characters = nlohmann::ordered_json::array();
    // The player comes first, then the rivals in list order. References that no longer resolve are
    // skipped, which shifts the later entries, so characters should be identified by name and not
    // by index.
    if (const engine::SceneObject* player = game->player.Get()) characters.push_back(CharacterState(*game, *player));
    for (const engine::ObjectRef& rival : game->enemyList) {
        if (const engine::SceneObject* object = rival.Get()) characters.push_back(CharacterState(*game, *object));
    }
    out["characters"] = std::move(characters);
    out["confetti"] = ConfettiState(game->confettiArr);
    if (const UIGame* pages = UIGame::instance.Get()) {
        if (const GameOptions* options = pages->GameObject().GetComponent<GameOptions>()) {
            const GameOptions::Values& v = options->Current();
            out["options"] = {{"musicVolume", v.musicVolume}, {"effectsVolume", v.effectsVolume}, {"haptics", v.haptics},
                              {"textScale", v.textScale}, {"reducedMotion", v.reducedMotion},
                              {"safePalette", v.safePalette}, {"highContrast", v.highContrast},
                              {"difficulty", DifficultyName(v.difficulty)}};
        }
    }
    // Both keys are missing until a first name is recorded; the front of the list is the winner.
    if (!game->prizeNames.empty()) {
        out["winner"] = game->prizeNames.front();
        out["prizePlaces"] = game->prizeNames;
    }
    const engine::UIText* prompt = game->TitleLabel();
    out["prompt"] = prompt ? prompt->text : std::string();
    out["completeCount"] = game->completeCount;
    const UIManager* ui = UIManager::instance.Get();
    const TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    // The letter count label is reached through a component on the input panel's own object, so
    // without that panel both texts are empty.
    const UIAnswerLabel* label = input ? input->GameObject().GetComponent<UIAnswerLabel>() : nullptr;
    out["answer"] = input ? LabelText(input->contentText) : std::string();
    out["letterCount"] = label ? LabelText(label->judgeText) : std::string();
    const engine::TouchKeyboard* keyboard = engine::TouchKeyboards().Focused();
    // Uses the same focus test as WithKeyboard, so this tells whether the syskb commands have a
    // keyboard to act on.
    out["keyboardOpen"] = keyboard != nullptr;
    out["timeScale"] = engine::GetTime().timeScale;
    if (ui) {
        const TestUIPage* tip = ui->tipUI.Get();
        out["panelsIn"] = {{"title", PanelIn(ui->titleUI)}, {"input", PanelIn(ui->inputObjUI)}};
        // The tip is judged by its scale, not by being active: it counts as shown once its width
        // scale passes one half.
        out["tipShown"] = tip && tip->GetTransform().LocalScale().x > 0.5f;
    }
    const UIGame* pages = UIGame::instance.Get();
    if (pages) {
        out["pages"] = {{"menu", PageState(pages->pageMenu)},
                        {"game", PageState(pages->pageGame)},
                        {"failed", PageState(pages->pageFailed)},
                        {"succeeded", PageState(pages->pageSucceeded)},
                        {"pause", PageState(pages->pagePause)},
                        {"options", PageState(pages->pageOptions)},
                        {"noQuestions", PageState(pages->pageNoQuestions)}};
        if (const UIScreenFit* fit = pages->GameObject().GetComponent<UIScreenFit>()) {
            out["screen"] = {{"keysHidden", fit->KeysHidden()}, {"sideways", fit->Sideways()}};
        }
        // The level's end pages that are in.
        nlohmann::ordered_json ends = nlohmann::ordered_json::array();
        // Goes by the page's state, not by whether its object is active. The list is empty while
        // neither end page is in.
        if (const UIPage* failed = pages->pageFailed.Get(); failed && failed->State()) ends.push_back("failed");
        if (const UIPage* succeeded = pages->pageSucceeded.Get(); succeeded && succeeded->State()) ends.push_back("succeeded");
        out["endPages"] = std::move(ends);
    }
    return out;
}

// Registered before main runs, so every script and summary knows them.
[[maybe_unused]] const bool registered = [] {
    using engine::InputScript;
    InputScript::Register("key", "key LABEL", [](engine::World& w, const Args& a) {
        return a.size() == 1 ? PressKey(w, a[0]) : std::string("key needs one label");
    });
    // Only enters the letters; unlike `answer`, it leaves confirming to a later `key CONFIRM`.
    InputScript::Register("type", "type WORD", [](engine::World& w, const Args& a) {
        return a.size() == 1 ? TypeWord(w, a[0]) : std::string("type needs one word");
    });
    InputScript::Register("syskb", "syskb TEXT", [](engine::World&, const Args& a) {
        // The text is handed over in one piece, not key by key, and no arguments set an empty
        // text.
        const std::string text = Join(a);
        return WithKeyboard([&](engine::TouchKeyboard& k) { k.SetText(text); });
    });
    InputScript::Register("syskb-done", "syskb-done", [](engine::World&, const Args&) {
        return WithKeyboard([](engine::TouchKeyboard& k) { k.Finish(engine::KeyboardStatus::Done); });
    });
    InputScript::Register("syskb-cancel", "syskb-cancel", [](engine::World&, const Args&) {
        return WithKeyboard([](engine::TouchKeyboard& k) { k.Finish(engine::KeyboardStatus::Canceled); });
    });
    InputScript::Register("syskb-lostfocus", "syskb-lostfocus", [](engine::World&, const Args&) {
        return WithKeyboard([](engine::TouchKeyboard& k) { k.Finish(engine::KeyboardStatus::LostFocus); });
    });
    InputScript::Register("press", "press NAME", Press);
    InputScript::Register("answer", "answer right|wrong", Answer);
    engine::AddDumpSection("game", GameSummary);
    // The value itself is never used; it gives the initializer something to set, so that the
    // registrations run during static initialization.
    return true;
}();

}  // namespace
