#pragma once
// A world driven in frames of exactly a quarter second, with one object that
// holds the tween under test, and counters on its two completion events.
// Frames of 0.25 s keep every linear value exact in binary floats.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tweening/Ease.h"

constexpr float TWEEN_FRAME = 0.25f;

template <class T>
struct TweenTestScene {
    // `awake` false leaves the object inactive, so fields can be set before Awake.
    explicit TweenTestScene(bool awake = true) {
        object = world.CreateObject("Tweened");
        if (!awake) object->SetActive(false);
        Add();
    }
    void Add() {
        tween = object->AddComponent<T>();
        tween->onInComplete.AddListener([this] { ++ins; });
        tween->onOutComplete.AddListener([this] { ++outs; });
    }
    void Linear() {
        tween->easeIn = engine::Ease::Linear;
        tween->easeOut = engine::Ease::Linear;
    }
    void Frame() { world.Frame(TWEEN_FRAME); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / TWEEN_FRAME + 0.5f); ++i) Frame();
    }

    engine::World world;
    engine::SceneObject* object = nullptr;
    T* tween = nullptr;
    int ins = 0;
    int outs = 0;
};
