/*
 * Stores the text and copies it to the non-null fields.
 */
#include "ui/shell/Multitext.h"

#include "engine/ui/UiText.h"

void Multitext::text(const std::string& value) {
    _text = value;
    for (engine::UiText* field : textFields)
        if (field) field->text = value;
}
