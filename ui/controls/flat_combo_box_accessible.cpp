#include "ui/controls/flat_combo_box_accessible.h"

#include "ui/controls/tflat_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Where the toolkit's bridge reports a selection, a change of the choice is heard through it;
// before that, through the list's text.
constexpr bool kBridgeReportsSelection = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0);

// One entry of a list, a child of the list's accessible interface.
class ListEntryAccessible final : public QAccessibleInterface
{
public:
    ListEntryAccessible(TFlatComboBox *list, int index) : m_list(list), m_index(index) {}

    bool isValid() const override { return m_list && m_index < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_list->itemText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // Only the opened list shows the entries.
        if (!isValid() || !m_list->isPopupOpen())
            return {};
        const QAbstractItemView *view = m_list->view();
        const QRect shown = view->visualRect(view->model()->index(m_index, 0));
        return {view->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_index == m_list->ItemIndex();
        s.invisible = !m_list->isPopupOpen();
        return s;
    }

    int index() const { return m_index; }

private:
    QPointer<TFlatComboBox> m_list;
    int m_index;
};

class FlatComboBoxAccessible final : public QAccessibleWidget,
                                     public QAccessibleTextInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                                     public QAccessibleSelectionInterface
#endif
{
public:
    explicit FlatComboBoxAccessible(TFlatComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }
    ~FlatComboBoxAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_entries))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The list's own name, else the text of the label it is the buddy of.
            return list()->accessibleName().isEmpty() ? QAccessibleWidget::text(t)
                                                      : list()->accessibleName();
        case QAccessible::Value:
            return list()->Text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!list()->accessibleName().isEmpty())
            found.removeIf(
                [](const auto &relation) { return relation.second.testFlag(QAccessible::Label); });
        return found;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->isPopupOpen();
        s.collapsed = !s.expanded;
        return s;
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        if (const QAccessible::Id id = m_entries.value(index))
            return QAccessible::accessibleInterface(id);
        auto *entry = new ListEntryAccessible(list(), index);
        m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
            return -1;
        return static_cast<const ListEntryAccessible *>(child)->index();
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // The list opens and closes as its arrow button does.
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action != QAccessibleActionInterface::showMenuAction() &&
            action != QAccessibleActionInterface::pressAction())
            return;
        if (list()->isPopupOpen())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The chosen entry as the list's text, selected while it is drawn so.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && selectionCount() == 1;
        *startOffset = 0;
        *endOffset = selected ? characterCount() : 0;
    }
    int selectionCount() const override
    {
        return list()->hasFocus() && !list()->isPopupOpen() && characterCount() > 0 ? 1 : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = list()->Text();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        startOffset = qBound(0, startOffset, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The chosen entry is the one selected; choosing goes through the list itself.
    int selectedItemCount() const override { return list()->ItemIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedItems() const override
    {
        if (QAccessibleInterface *chosen = child(list()->ItemIndex()))
            return {chosen};
        return {};
    }
    bool select(QAccessibleInterface *) override { return false; }
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    TFlatComboBox *list() const { return static_cast<TFlatComboBox *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_entries;
};

QAccessibleInterface *flatComboBoxAccessibleFactory(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<TFlatComboBox *>(object))
        return new FlatComboBoxAccessible(list);
    return nullptr;
}

} // namespace

void installFlatComboBoxAccessibility(TFlatComboBox *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(flatComboBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if constexpr (kBridgeReportsSelection)
        return;
    // The toolkit tells of every change of the current entry, by the user or by code; its
    // bridge passes that on as a selection change, which it cannot describe here. The change
    // is told as the new text put in front of the old one, then the old one taken away: so a
    // screen reader that sees the text selected speaks the new entry, and does not take the
    // old one's going for a deletion of the selection.
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [list, previous = QString()](const QString &text) mutable {
                         if (QAccessible::isActive()) {
                             if (!text.isEmpty()) {
                                 QAccessibleTextInsertEvent inserted(list, 0, text);
                                 QAccessible::updateAccessibility(&inserted);
                             }
                             if (!previous.isEmpty()) {
                                 QAccessibleTextRemoveEvent removed(list, int(text.size()),
                                                                    previous);
                                 QAccessible::updateAccessibility(&removed);
                             }
                         }
                         previous = text;
                     });
}
