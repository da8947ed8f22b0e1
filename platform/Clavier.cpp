// What a key press types.
#include "platform/Clavier.h"

#include <QKeyEvent>

bool CaractereTape(const QKeyEvent& appui)
{
    const QString texte = appui.text();
    // An empty text, or a control character such as Tab or Return at its head, types nothing.
    if (texte.isEmpty() || !texte.at(0).isPrint())
        return false;
    return !(appui.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
