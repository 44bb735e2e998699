#pragma once

// A description shaped like the main window's: panels holding labels and lists, a status
// bar with a collection, a picture, actions, events and component references, about 60
// components with about 400 settings. Generated so that its size is easy to change.

#include <QString>

struct GeneratedDescription
{
    QString text;
    int components = 0;
    int settings = 0;
};

// `translated` gives the copy a language module would carry: other texts, the same names.
GeneratedDescription mainWindowSizedDescription(bool translated);
