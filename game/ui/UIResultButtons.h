#pragma once
// The result page's buttons: a player on a prize place is offered the way on
// (`advanceButtons`: NEXT LEVEL), any other the way back (`retryButtons`:
// TRY AGAIN, HOME). Chosen each time the page comes on.
#include "engine/core/Component.h"

class UIResultButtons : public engine::Component {
public:
    engine::ObjectRef advanceButtons;
    engine::ObjectRef retryButtons;

    void OnEnable() override;
};
