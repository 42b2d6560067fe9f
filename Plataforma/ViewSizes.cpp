// The sizes labels and buttons fit their text in: the platform's text system answers them, with
// its controls' own insets.

#include "Plataforma/Platform.h"
#include "Plataforma/Views.h"

namespace plataforma {

Size Label::fittingSize() const { return textSystem().fittingSize(TextControl::label, stringValue, font); }

Size Button::fittingSize() const {
    return textSystem().fittingSize(bordered ? TextControl::borderedButton : TextControl::borderlessButton,
                                    title, font);
}

}  // namespace plataforma
