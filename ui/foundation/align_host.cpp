#include "ui/foundation/align_host.h"

#include "ui/foundation/control_settings.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct AlignedChild
{
    TControlSettings *control;
    QWidget *widget;
};

// Sort key within one alignment: the distance from the edge the children are stacked on.
int stackingKey(Vcl::TAlign align, const QWidget *widget)
{
    const QRect g = widget->geometry();
    switch (align) {
    case Vcl::alTop:
        return g.top();
    case Vcl::alBottom:
        return -(g.top() + g.height());
    case Vcl::alLeft:
        return g.left();
    case Vcl::alRight:
        return -(g.left() + g.width());
    case Vcl::alNone:
    case Vcl::alClient:
        break; // not stacked on an edge
    }
    return 0;
}

} // namespace

void alignChildren(QWidget *container, const TRect &inner, const TControlSettings *changed)
{
    static constexpr Vcl::TAlign kOrder[] = {Vcl::alTop, Vcl::alBottom, Vcl::alLeft, Vcl::alRight,
                                             Vcl::alClient};
    // The children that take part, in creation order, found in one pass: a container is
    // re-aligned at every change of a child's bounds while a window is built, and each
    // child's type is asked once rather than once per alignment.
    std::vector<AlignedChild> candidates;
    for (QObject *object : container->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->isWindow())
            continue;
        auto *control = dynamic_cast<TControlSettings *>(object);
        if (control && control->Align() != Vcl::alNone && control->Visible())
            candidates.push_back({control, widget});
    }
    TRect free = inner;
    for (const Vcl::TAlign align : kOrder) {
        std::vector<AlignedChild> group;
        for (const AlignedChild &candidate : candidates) {
            if (candidate.control->Align() != align)
                continue;
            if (candidate.control == changed)
                group.insert(group.begin(), candidate);
            else
                group.push_back(candidate);
        }
        // Children at the same place keep their creation order, the changed child first.
        std::stable_sort(group.begin(), group.end(), [align](const auto &a, const auto &b) {
            return stackingKey(align, a.widget) < stackingKey(align, b.widget);
        });
        for (const AlignedChild &child : group) {
            const int w = child.widget->width();
            const int h = child.widget->height();
            QRect target;
            switch (align) {
            case Vcl::alTop:
                target = QRect(free.left, free.top, free.width(), h);
                free.top += h;
                break;
            case Vcl::alBottom:
                target = QRect(free.left, free.bottom - h, free.width(), h);
                free.bottom -= h;
                break;
            case Vcl::alLeft:
                target = QRect(free.left, free.top, w, free.height());
                free.left += w;
                break;
            case Vcl::alRight:
                target = QRect(free.right - w, free.top, w, free.height());
                free.right -= w;
                break;
            case Vcl::alClient:
                target = QRect(free.left, free.top, free.width(), free.height());
                break;
            case Vcl::alNone:
                continue; // not aligned, and never in the order above
            }
            target.setWidth(qMax(0, target.width()));
            target.setHeight(qMax(0, target.height()));
            if (target != child.widget->geometry()) {
                child.widget->setGeometry(target);
                // Hidden windows deliver no resize events, so nested containers are
                // re-aligned directly.
                if (auto *nested = dynamic_cast<TAlignHost *>(child.control))
                    nested->realign();
            }
        }
    }
}

void TAlignHost::realign(const TControlSettings *changed)
{
    if (m_aligning || !canAlign())
        return;
    m_aligning = true;
    alignChildren(hostWidget(), alignRect(), changed);
    m_aligning = false;
}

void TAlignHost::propagateColor()
{
    const TColor color = hostColor();
    for (QObject *object : hostWidget()->children()) {
        if (auto *control = dynamic_cast<TControlSettings *>(object))
            control->takeParentColor(color);
    }
}

void TAlignHost::propagateFont()
{
    TFont *font = hostFont();
    if (!font)
        return;
    for (QObject *object : hostWidget()->children()) {
        if (auto *control = dynamic_cast<TControlSettings *>(object))
            control->takeParentFont(*font);
    }
}

void TAlignHost::handleHostEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        auto *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(hostWidget());
        break;
    }
    case QEvent::ChildRemoved:
    case QEvent::Resize:
    case QEvent::Show:
        realign();
        break;
    default:
        break;
    }
}

void TAlignHost::handleChildEvent(QObject *child, QEvent *event)
{
    if (child->parent() != hostWidget())
        return;
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        realign();
}
