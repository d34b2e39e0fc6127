/*
 * Finds the target graphic by component lookup on each call, caching nothing.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/objects/GameObject.h"
#include "platform/ui/Graphic.h"

namespace tv::ui {

Graphic* Selectable::targetGraphic() const {
    return GetComponent<Graphic>();
}

} // namespace tv::ui
