#pragma once

class QPalette;
class QStyle;

// The look of the desktop the windows were drawn for, where Qt's own style differs: menu
// bars and menus in the button face with flat selections in the selection colours
// (#0A246A with white text), and drop-down lists that open below their field as a list,
// not as a menu laid over it. One shared style object, owned by the application; widgets
// that use it keep the application style for everything else.
QStyle *classicStyle();

// The classic system colours for the palette roles menus and lists use.
QPalette classicPalette(const QPalette &base);
