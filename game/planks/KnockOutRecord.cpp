/*
 * Snapshots both sides of a knock-out, reusing the record already on the loser so that a later
 * bump overwrites the earlier one.
 */
#include "planks/KnockOutRecord.h"

#include "engine/core/SceneObject.h"

void KnockOutRecord::Note(engine::SceneObject& knocked, engine::SceneObject& by) {
    KnockOutRecord* record = knocked.GetComponent<KnockOutRecord>();
    if (!record) record = knocked.AddComponent<KnockOutRecord>();
    record->knocker = &by;
    record->winner = ContenderOf(by);
    record->player = ContenderOf(knocked);
}
