#pragma once

class TFlatComboBox;

// What assistive technology is told about a flat drop-down list (TFlatComboBox): a combo box
// named by its accessible name (the list's own name, else its label's text), whose value is
// the chosen entry, and whose entries are its children, the chosen one selected.
//
// A screen reader reads the value in the ways its toolkit bridge offers:
// - the entries and the selection among them (Qt 6.5 and later): on a change of the choice the
//   bridge reports a selection change, and the reader speaks the newly selected entry;
// - the chosen entry as the list's text, shown selected while the list has the focus and is
//   closed, as it is drawn: read on focus everywhere, and, where the bridge has no selection
//   (Qt 6.4), reported as a text change whenever the choice changes, by the user or by code,
//   so that every value the user sees is heard.
// A list with an accessible name of its own is not reported as labelled by its label, as a
// screen reader would speak the label in place of the name.
//
// Installs the accessibility factory once and follows the list's value; called by every list.
void installFlatComboBoxAccessibility(TFlatComboBox *list);
