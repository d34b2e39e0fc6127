#pragma once

#include "platform/core/objects/Behaviour.h"

#include <string>

namespace tv {

// Lets a menu button open a web page: the button's binding passes the link.
class OpenURL : public core::Behaviour {
public:
    void OpenTab(const std::string& link);
};

} // namespace tv
