#pragma once

#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseParts.h"

#include <QString>

#include <functional>

class QWidget;

// The reviews, tracks and setup sections of the Play window; none for the window's other
// sections. commitPackageName applies a package name typed in the setup steps the way the
// window's own field does; keyGuideExpanded is the page's flag for the inline key guide, shared
// with its key prompt.
QWidget *makePlayStoreWorkSection(const PlayStoreReleaseParts &parts, PlayStoreReleaseNavigation::Section section,
                                  std::function<void(const QString &)> commitPackageName, QWidget *parent,
                                  bool *keyGuideExpanded = nullptr);
