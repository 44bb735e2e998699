#pragma once

class ComponentRegistry;

// Registers every control and component class the windows are built from under its class name. Each
// factory attaches the new object to the enclosing component: a control becomes a child
// widget of the enclosing panel (or of a window's client area), a menu item joins its
// main menu or menu item, an action its action list; menus, action lists and image lists
// belong to the enclosing component. Controls built this way are loading until their
// loaded() runs, so alignment and auto-sizing follow the stored positions.
void registerControlClasses(ComponentRegistry &registry);
