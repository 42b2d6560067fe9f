// The sizes labels and buttons fit their text in: the platform's text system answers them, with
// its controls' own insets; the platform's layout answers every view's fitting size from those.

#include "Plataforma/Platform.h"
#include "Plataforma/Views.h"

namespace plataforma {

Size Label::intrinsicContentSize() const {
    return textSystem().fittingSize(TextControl::label, stringValue, font);
}

Size Button::intrinsicContentSize() const {
    if (image && title.empty() && !attributedTitle) return image->size();
    return textSystem().fittingSize(bordered ? TextControl::borderedButton : TextControl::borderlessButton,
                                    title, font);
}

}  // namespace plataforma

namespace plataforma {

Size View::fittingSize() const { return viewLayout().fittingSize(*this); }

}  // namespace plataforma
