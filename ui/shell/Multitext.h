// Multitext: one text shown by several text fields at once (a label and its shadow, say).
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class UiText;
}

class Multitext : public engine::Component {
public:
    std::vector<engine::UiText*> textFields;

    const std::string& text() const { return _text; }
    void text(const std::string& value);

private:
    std::string _text;
};
