// The pictures of the set editor's buttons, drawn here so that they look the same on every
// desktop: the tree tool bar's commands and the sound picture that the "Geluid" button shows and
// every sound button it inserts carries.
#pragma once

#include <QIcon>
#include <QImage>

namespace questions {

enum class ttreepicture { NewItem, NewSubItem, Left, Up, Down, Right, Delete };
QIcon TreeButtonPicture(ttreepicture which);
// A loudspeaker with sound waves, 20 by 20 pixels on a transparent ground.
QImage SoundPicture();

}  // namespace questions
