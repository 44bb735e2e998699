#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QObject;

// Maps the class names that window descriptions use ("TLabel", "TQmBorderPanel", ...)
// to factories. A factory receives the enclosing component (the window, a panel, a
// main menu, ...) and returns the new component, already attached to it in the way its
// kind requires (a control becomes a child widget of the enclosing container, a menu
// item joins its menu). The object name is set by the reader afterwards.
class ComponentRegistry
{
public:
    using Factory = std::function<QObject *(QObject *parent)>;

    void add(const QString &className, Factory factory)
    {
        m_factories.insert(className, std::move(factory));
    }
    bool contains(const QString &className) const { return m_factories.contains(className); }
    // Null when the class is unknown.
    QObject *create(const QString &className, QObject *parent) const
    {
        const auto it = m_factories.constFind(className);
        return it == m_factories.cend() ? nullptr : (*it)(parent);
    }

private:
    QHash<QString, Factory> m_factories;
};
