#pragma once

#include <string>

namespace engine {

class TextField;

// Told about a text field's editing; the field does not own its delegate.
class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    virtual void textFieldEditingBegan(TextField* field) = 0;
    virtual void textFieldEditingEnded(TextField* field) = 0;
    virtual void textFieldTextChanged(TextField* /*field*/, const std::string& /*text*/) {}
    virtual void textFieldReturned(TextField* field) = 0;
};

}  // namespace engine
