#pragma once

#include "uikit/pvButton.h"

/// What the lessons bring to each screen: their barriers, speech boxes, fingers and rising notes.
namespace ovlet {

/// After the missiles, whose gauge one of them shows.
void AddEggScreenLessons(Object& screen);
void AddMapLesson(Object& screen);
void AddItemBoxLesson(Object& screen, pvButton& firstSlotBtn);
void AddCollectionLessons(Object& screen);

/// The item gift and its start button, which are made only for a player who is due them.
void RegisterLessonTemplates();

}  // namespace ovlet
