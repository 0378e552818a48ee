/*
 * Runs the frame and keeps the lists of objects and components it walks. Components enter through
 * Register, are woken by ComponentActivated (at EndLoad while a load is open), get Start from
 * RunStarts and from then on are called by RunListed. Removal sets list slots to null and notes
 * them in a HoleMark; CompactComponents later closes the gaps. Objects and components store their
 * own list positions, so entries may move only together with those numbers. The queues hold weak
 * references, because a callback may destroy what is still waiting.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Returned by reference so that the constructor and destructor can assign it; null while no world
// exists.
static World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}

// The qualified call binds the Time of the free function, not of the member with the same name, so
// a new world resets the clock for every reader of it.
World::World() : time(engine::GetTime()) {
    time = Time{};
    previous = CurrentWorld();
    CurrentWorld() = this;
}

// Worlds have to go in reverse order of creation, as each puts back the one it displaced. Objects
// go first, while the systems are still there for their callbacks; the raw system pointers are
// dropped before the owned systems are freed.
World::~World() {
    for (SceneObject* root : Roots()) RemoveNow(root);
    for (auto& list : systems) list.clear();
    ownedSystems.clear();
    CurrentWorld() = previous;
}

World* World::Current() { return CurrentWorld(); }

// --- Objects ---

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    // Taken before the push: with 4 entries the new object gets index 4, the slot RemoveNow later
    // clears.
    raw->worldIndex = objects.size();
    objects.push_back(std::move(object));
    if (parent) raw->transform.SetParent(&parent->transform, false);
    return raw;
}

// The component must be fully constructed by now: inside a base constructor typeid would name the
// base and file it under the wrong type.
void World::Register(Component* component) {
    component->worldIndex = components.size();
    components.push_back(component);
    if (!componentsByType.empty()) {
        const auto listed = componentsByType.find(typeid(*component));
        if (listed != componentsByType.end()) listed->second.push_back(component);
    }
    const auto known = [component](const std::vector<const std::type_info*>& types) {
        return std::find(types.begin(), types.end(), component->DynamicType()) != types.end();
    };
    if (!known(typesWithoutUpdate)) {
        component->updateIndex = updaters.size();
        updaters.push_back(component);
    }
    if (!known(typesWithoutFixedUpdate)) {
        component->fixedUpdateIndex = fixedUpdaters.size();
        fixedUpdaters.push_back(component);
    }
    if (component->owner->ActiveInHierarchy()) ComponentActivated(component);
}

// Awake comes once in a component's life, then OnEnable if it is enabled. That is tested after
// Awake, so an Awake that switches its own component off gets no OnEnable. Each flag is set before
// its callback, which keeps a nested activation from calling it twice.
void World::ComponentActivated(Component* c) {
    if (c->destroying) return;
    if (loadDepth > 0) {
        pendingAwake.push_back(c);
        return;
    }
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
        pendingStart.push_back(c);
        startsDue = true;
    }
    if (c->IsActiveAndEnabled() && !c->enabledCalled) {
        c->enabledCalled = true;
        c->OnEnable();
    }
}

void World::ComponentDeactivated(Component* c) {
    // Leaving the active hierarchy ends the component's timed sequences.
    scheduler.StopAll(c);
    // OnDisable answers only an OnEnable that was really called; a component still waiting for its
    // first load to close gets neither.
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
}

void World::BeginLoad() { ++loadDepth; }

// Only the outermost close wakes the queue. Each component gets Awake and OnEnable before the next
// one's turn; those destroyed or inactive by then are passed over. The queue is swapped out first,
// since an Awake may open a load itself and queue more.
void World::EndLoad() {
    if (!PQ_ASSERT(loadDepth > 0, "EndLoad without a BeginLoad")) return;
    if (--loadDepth > 0) return;
    std::vector<Ref<Component>> queued;
    queued.swap(pendingAwake);
    for (const Ref<Component>& ref : queued) {
        Component* c = ref.Get();
        if (c && c->owner->ActiveInHierarchy()) ComponentActivated(c);
    }
}

// Marks the whole subtree but queues only its top, because RemoveNow collects the subtree again. A
// child queued earlier on its own is removed first, and the parent's subtree is then collected
// without it.
void World::Destroy(SceneObject* object) {
    if (!object || object->destroying) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) o->destroying = true;
    destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying) return;
    component->destroying = true;
    componentDestroyQueue.emplace_back(component);
}

void World::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    if (!PQ_ASSERT(&object->GetWorld() == this, "DestroyImmediate of an object of another world")) return;
    PQ_ASSERT(!RunsHookIn(object), "DestroyImmediate of an object whose component's hook is running (Destroy it instead)");
    RemoveNow(object);
}

void World::DestroyImmediate(Component* component) {
    if (!component || !component->owner) return;
    if (!PQ_ASSERT(&component->GetWorld() == this, "DestroyImmediate of a component of another world")) return;
    PQ_ASSERT(component != runningHook.Get(), "DestroyImmediate of the component whose hook is running (Destroy it instead)");
    RemoveComponentNow(component);
}

// Walks up from the running component's object: with the hook on a grandchild, the answer is true
// for it, its parent and its grandparent, and false for a sibling.
bool World::RunsHookIn(const SceneObject* object) const {
    const Component* running = runningHook.Get();
    if (!running || !running->IsAttached()) return false;
    for (const Transform* t = &running->GameObject().transform; t; t = t->Parent()) {
        if (&t->Object() == object) return true;
    }
    return false;
}

// Parents come before their children; RemoveNow relies on this when it frees in reverse.
void World::CollectSubtree(SceneObject* object, std::vector<SceneObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform.Children()) CollectSubtree(&child->Object(), out);
}

// Works in two passes: the first runs the callbacks, through weak references because one callback
// may remove the next component; the second takes everything out of the lists and frees it.
void World::RemoveNow(SceneObject* object) {
    const ObjectRef ref(object);
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<Component>> doomed;
    for (SceneObject* o : subtree) {
        o->destroying = true;
        for (const auto& c : o->components) doomed.emplace_back(c.get());
    }
    for (const Ref<Component>& r : doomed) {
        Component* c = r.Get();
        if (!c) continue;
        c->destroying = true;
        if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
        if (c->awoken) c->OnDestroy();
        scheduler.Forget(c);
    }
    // Callbacks may have removed the object already.
    if (!ref) return;
    object->transform.Detach();
    // The callbacks above may have re-parented things; collect again.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) {
        for (const auto& c : o->components) {
            // Forgotten again, as a later callback may have started a sequence on a component
            // already passed.
            scheduler.Forget(c.get());
            // Slots are cleared, not erased, so that the indices stored in other components and
            // the position of a running RunListed loop stay right.
            components[c->worldIndex] = nullptr;
            componentHoles.At(c->worldIndex);
            Unindex(c.get());
            Unlist(c.get());
        }
    }
    // Children first, so that no transform outlives its parent's bookkeeping.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        if (o->tag != "Untagged") Retag(o, o->tag, "Untagged");
        o->transform.children.clear();
        o->transform.parent = nullptr;
        objectHoles.At(o->worldIndex);
        objects[o->worldIndex].reset();
    }
}

void World::RemoveComponentNow(Component* c) {
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
    if (c->awoken) c->OnDestroy();
    scheduler.Forget(c);
    components[c->worldIndex] = nullptr;
    componentHoles.At(c->worldIndex);
    Unindex(c);
    Unlist(c);
    // This has to come last: erasing the owner's entry lets go of the component, and the steps
    // above still read it.
    auto& list = c->owner->components;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

// UnloadScene looks at the flag on roots only, so a child has to leave its parent first or it
// would go with it.
void World::KeepAcrossLoads(SceneObject* object) {
    if (!object) return;
    if (object->transform.Parent()) object->transform.SetParent(nullptr, true);
    object->keepAcrossLoads = true;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects) {
        if (o && !o->transform.Parent()) roots.push_back(o.get());
    }
    return roots;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects) {
        if (o && !o->destroying && o->name == name) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    // The tag index leaves these objects out, so this tag needs a scan of all objects.
    if (tag == "Untagged") {
        for (const auto& o : objects) {
            if (o && !o->destroying && o->tag == tag) found.push_back(o.get());
        }
        return found;
    }
    for (SceneObject* o : Tagged(tag)) {
        if (!o->destroying) found.push_back(o);
    }
    return found;
}

// The reference lasts only while the tag has objects, as Retag erases an emptied list. An unknown
// tag gives a shared empty list.
const std::vector<SceneObject*>& World::Tagged(std::string_view tag) const {
    static const std::vector<SceneObject*> none;
    const auto found = tagIndex.find(tag);
    return found == tagIndex.end() ? none : found->second;
}

void World::Retag(SceneObject* object, const std::string& from, const std::string& to) {
    if (from != "Untagged") {
        const auto listed = tagIndex.find(from);
        if (listed != tagIndex.end()) {
            auto& list = listed->second;
            list.erase(std::remove(list.begin(), list.end(), object), list.end());
            if (list.empty()) tagIndex.erase(listed);
        }
    }
    if (to == "Untagged") return;
    auto& list = tagIndex[to];
    const auto later = [](const SceneObject* a, const SceneObject* b) { return a->worldIndex < b->worldIndex; };
    // Inserting by worldIndex keeps creation order even when an old object is tagged late: with 2,
    // 5 and 9 listed, object 7 goes in before 9.
    list.insert(std::upper_bound(list.begin(), list.end(), object, later), object);
}

void World::FlushDestroyed() {
    // Callbacks of the removed may destroy more; keep going until nothing is queued.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapping leaves callbacks an empty queue to add to, so the vector being walked never
        // grows; what they add is handled in the next round.
        comps.swap(componentDestroyQueue);
        for (const Ref<Component>& r : comps) {
            if (Component* c = r.Get()) RemoveComponentNow(c);
        }
        std::vector<ObjectRef> queue;
        queue.swap(destroyQueue);
        for (const ObjectRef& r : queue) {
            if (SceneObject* o = r.Get()) RemoveNow(o);
        }
    }
    CompactComponents();
}

void World::Unlist(Component* c) {
    if (c->updateIndex != Component::NOT_LISTED) {
        updaters[c->updateIndex] = nullptr;
        updaterHoles.At(c->updateIndex);
    }
    if (c->fixedUpdateIndex != Component::NOT_LISTED) {
        fixedUpdaters[c->fixedUpdateIndex] = nullptr;
        fixedUpdaterHoles.At(c->fixedUpdateIndex);
    }
    // Marks the component as off both lists, so a second call cannot clear a slot that has since
    // gone to another.
    c->updateIndex = c->fixedUpdateIndex = Component::NOT_LISTED;
}

// Renumbers what moved.
template <class List, class Renumber>
void World::CloseHoles(List& list, HoleMark& holes, Renumber renumber) {
    // With no hole noted, first is SIZE_MAX and the list is left as it is.
    if (holes.first >= list.size()) {
        holes = {};
        return;
    }
    // With a, null, c, null, e and first = 1, the list becomes a, c, e; c is renumbered to 1 and e
    // to 2, while a is not touched.
    const auto from = list.begin() + static_cast<std::ptrdiff_t>(holes.first);
    list.erase(std::remove(from, list.end(), nullptr), list.end());
    for (size_t i = holes.first; i < list.size(); ++i) renumber(*list[i], i);
    holes = {};
}

void World::CompactComponents() {
    CloseHoles(components, componentHoles, [](Component& c, size_t i) { c.worldIndex = i; });
    CloseHoles(updaters, updaterHoles, [](Component& c, size_t i) { c.updateIndex = i; });
    CloseHoles(fixedUpdaters, fixedUpdaterHoles, [](Component& c, size_t i) { c.fixedUpdateIndex = i; });
    // The relative order is kept, so the tag lists, sorted by worldIndex, stay sorted.
    CloseHoles(objects, objectHoles, [](SceneObject& o, size_t i) { o.worldIndex = i; });
}

const std::vector<Component*>& World::ComponentsOfType(const std::type_info& type) const {
    // The entry is made even when no component matches, which tells Register to keep it filled.
    // References to unordered_map values survive rehashing, so a list handed out earlier stays
    // valid when new types are added.
    const auto [listed, fresh] = componentsByType.try_emplace(std::type_index(type));
    if (fresh) {
        for (Component* c : components) {
            if (c && typeid(*c) == type) listed->second.push_back(c);
        }
    }
    return listed->second;
}

// An emptied list stays in the map, because callers may still hold a reference to it.
void World::Unindex(Component* component) {
    if (componentsByType.empty()) return;
    const auto listed = componentsByType.find(typeid(*component));
    if (listed == componentsByType.end()) return;
    auto& list = listed->second;
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

// --- Frame ---

void World::AddSystem(FramePhase phase, FrameSystem* system) { systems[static_cast<int>(phase)].push_back(system); }

void World::RemoveSystem(FrameSystem* system) {
    for (auto& list : systems) list.erase(std::remove(list.begin(), list.end(), system), list.end());
}

void World::Tick(FramePhase phase, float dt) {
    auto& list = systems[static_cast<int>(phase)];
    // Goes by index and reads the size anew, as a system may add another to this phase while
    // ticking; the new one is then ticked in the same pass.
    for (size_t i = 0; i < list.size(); ++i) list[i]->Tick(phase, dt);
}

void World::RunStarts() {
    // Until one of them wakes or is switched on, the waiting ones would only
    // be put back in the same order.
    if (pendingStart.empty() || !startsDue) return;
    // Cleared before the batch runs, so that a Start which wakes new components can set it again
    // for the next call.
    startsDue = false;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart);
    for (const Ref<Component>& ref : batch) {
        Component* c = ref.Get();
        if (!c || c->started) continue;
        if (!c->IsActiveAndEnabled()) {
            // Starts once it is enabled and active.
            pendingStart.push_back(c);
            continue;
        }
        c->started = true;
        // The outer hook is saved and put back, so that runningHook is right again after a nested
        // run.
        const Ref<Component> outer = std::exchange(runningHook, Ref<Component>(c));
        c->Start();
        runningHook = outer;
    }
}

template <class Hook>
void World::RunListed(std::vector<Component*>& list, HoleMark& holes, size_t Component::*index, bool Component::*noWork,
                      std::vector<const std::type_info*>& typesWithout, Hook hook) {
    // The count is fixed here: components added by a hook wait for the next pass.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started || !c->activeAndEnabled) continue;
        const Ref<Component> outer = std::exchange(runningHook, Ref<Component>(c));
        hook(c);
        runningHook = outer;
        // The hook may have destroyed the component (it is unlisted then) or moved the list.
        if (list[i] != c || !(c->*noWork)) continue;
        // The whole type has no such work: every component of it leaves the list.
        const std::type_info* type = c->DynamicType();
        // One call is enough to rule out a type. If the first of three such components shows it
        // has no work, all three slots become null and the loop skips the other two.
        typesWithout.push_back(type);
        for (size_t at = 0; at < list.size(); ++at) {
            Component*& listed = list[at];
            if (listed && listed->DynamicType() == type) {
                listed->*index = Component::NOT_LISTED;
                listed = nullptr;
                holes.At(at);
            }
        }
    }
}

// Hooks read deltaTime, so it holds the fixed step while the steps run and gets the frame's value
// back afterwards.
void World::RunFixedSteps() {
    const float frameDelta = time.deltaTime;
    time.deltaTime = time.fixedDeltaTime;
    // With a step of 0.02 and game time at 0.05, steps run up to 0.02 and 0.04; the remaining 0.01
    // waits for a later frame. The small tolerance keeps rounding in the sums from putting off a
    // step that is due.
    while (physicsClock + time.fixedDeltaTime <= time.time + 1e-7) {
        physicsClock += time.fixedDeltaTime;
        RunListed(fixedUpdaters, fixedUpdaterHoles, &Component::fixedUpdateIndex, &Component::noFixedUpdate, typesWithoutFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        Tick(FramePhase::PhysicsStep, time.fixedDeltaTime);
    }
    time.deltaTime = frameDelta;
}

void World::RunUpdates() {
    RunListed(updaters, updaterHoles, &Component::updateIndex, &Component::noUpdate, typesWithoutUpdate, [](Component* c) { c->Update(); });
}

void World::Frame(float realSeconds) {
    // Negative time counts as 0 and a long stall is cut to the cap, which limits how many fixed
    // steps one frame has to catch up on.
    const float real = std::clamp(realSeconds, 0.0f, MAX_FRAME_TIME);
    time.frameCount += 1;
    time.unscaledDeltaTime = real;
    time.deltaTime = real * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += real;
    scheduler.SetClock(time.time, time.unscaledTime, time.frameCount);

    Tick(FramePhase::Input, time.deltaTime);
    RunStarts();
    RunFixedSteps();
    // Starts what the fixed steps have created or woken, so that it can get its Update in this
    // same frame.
    RunStarts();
    RunUpdates();
    scheduler.Tick();
    Tick(FramePhase::Animate, time.deltaTime);
    FlushDestroyed();
    if (pendingScene >= 0) {
        // Copied and reset before loading, so that a LoadScene called by an Awake of the new scene
        // is kept for the next frame. The new scene is drawn in this frame, but its Starts come in
        // the next.
        const int index = pendingScene;
        pendingScene = -1;
        LoadSceneNow(index);
    }
    Tick(FramePhase::Draw, time.deltaTime);
}

// --- Scenes ---

void World::UnloadScene() {
    std::vector<FrameSystem*> unique;
    for (const auto& list : systems) {
        for (FrameSystem* s : list) {
            // A system added for several phases is in several lists but must hear of the unload
            // once, and before the objects go.
            if (std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
        }
    }
    for (FrameSystem* s : unique) s->OnSceneUnload();
    for (SceneObject* root : Roots()) {
        if (!root->keepAcrossLoads) RemoveNow(root);
    }
    FlushDestroyed();
}

bool World::LoadSceneNow(int index) {
    if (!sceneLoader) {
        Log("no scene loader: cannot load scene " + std::to_string(index));
        return false;
    }
    // Read before anything is removed: when this fails, the current scene stays as it was.
    SceneBuilder build = sceneLoader(index);
    if (!build) return false;
    UnloadScene();
    // Set before EndLoad, so that an Awake in the new scene already sees the new index.
    activeScene = index;
    BeginLoad();
    build(*this);
    EndLoad();
    return true;
}

}  // namespace engine
