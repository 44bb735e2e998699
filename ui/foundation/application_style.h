#pragma once

#include <QIcon>

#include <functional>

class QStyle;

// The style every widget has unless it sets its own: the platform's own style, unchanged in
// its look, except that the icons of the overflow buttons (the "»" a menu bar shows when its
// titles do not fit) are read when they are first drawn instead of when the button is made.
// Qt's style reads them from picture files the moment a menu bar is constructed, and the
// first picture file read by name has Qt load every installed image plugin to ask which of
// them reads it: some ten shared libraries with their own dependencies, loaded before the
// window appears for a button this program's windows never show.
//
// installApplicationStyle() makes it the application's style; call it once, after the
// QApplication exists and before the first widget. On Windows, where Qt's plugins are linked
// into the program and nothing is loaded for that question, it leaves the style alone.
void installApplicationStyle();

// The style itself, around the given platform style (nullptr: the platform's default), for
// tests and for installApplicationStyle(). The caller owns it.
QStyle *createApplicationStyle(QStyle *platformStyle = nullptr);

// An icon whose pictures come from load(), called the first time the icon is drawn, asked
// for a pixmap or for its sizes, and never before; copies of the icon share the loaded one.
// It counts as not null from the start, so that a button holding it lays out as one with an
// icon.
QIcon deferredIcon(std::function<QIcon()> load);
