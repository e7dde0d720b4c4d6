/*
 * Gives the spin button, graph and panel controls the names, values and actions that assistive
 * tools read. Once the factory is installed, Qt calls it for an object and gets the matching
 * wrapper, which reads the live control on every query and stores no value of its own. When a
 * control's value changes, NotifyAccessibleValue goes through the same wrapper to announce the new
 * one.
 */
#include "gui/controls/ControlAccessibility.h"

#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"
#include "gui/controls/ThreeDPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>

namespace zel {

namespace {

// The leading number of a value text ("165 lbs" is 165, "5'8\"" is 5); the text itself when it
// has none.
QVariant LeadingNumber(const QString& text) {
    // Anchored at the start, with a fraction only when a digit follows the point: "-2.5 kg" gives
    // -2.5 and "12. May" gives 12, while ".5" does not match and comes back as text.
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return text;
    return m.captured(1).toDouble();
}

// A control whose value assistive tools read; it moves in the control's own steps only.
class ReadOnlyValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Qt finds the value interface through this call. The cast must come before the pointer turns
    // into void*, since the second base class lies at another address within the object than the
    // first.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Writes are ignored; the spin button is moved through its increase and decrease actions
    // instead.
    void setCurrentValue(const QVariant&) override {}
    QVariant minimumStepSize() const override { return 1; }
};

class CSpinButtonAccessible : public ReadOnlyValueAccessible {
public:
    explicit CSpinButtonAccessible(CSpinButton* spin) : ReadOnlyValueAccessible(spin, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return spin()->valueText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return LeadingNumber(spin()->valueText()); }
    // An invalid QVariant: no upper or lower limit is reported for this control.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }

    QStringList actionNames() const override {
        // The base class's actions stay in the list, and doAction passes their names on to it.
        return QStringList{increaseAction(), decreaseAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == increaseAction())
            spin()->stepUp();
        else if (name == decreaseAction())
            spin()->stepDown();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction())
            return {QStringLiteral("Up")};
        if (name == decreaseAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The cast holds because the constructor takes nothing but a CSpinButton.
    CSpinButton* spin() const { return static_cast<CSpinButton*>(widget()); }
};

class CGraphAccessible : public QAccessibleWidget {
public:
    explicit CGraphAccessible(CGraph* graph) : QAccessibleWidget(graph, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const auto* graph = static_cast<const CGraph*>(widget());
        if (t == QAccessible::Name) {
            QString name = QAccessibleWidget::text(t);
            // The accessible name goes first, then the graph's title, then the plain word, so a
            // tool never meets a nameless graph.
            if (name.isEmpty())
                name = graph->graphTitle();
            return name.isEmpty() ? QStringLiteral("Graph") : name;
        }
        if (t == QAccessible::Description)
            return graph->summary();
        return QAccessibleWidget::text(t);
    }
};

class CThreeDPanelAccessible : public ReadOnlyValueAccessible {
public:
    explicit CThreeDPanelAccessible(CThreeDPanel* panel)
        : ReadOnlyValueAccessible(panel, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override {
        // Only "%1" is a place marker, so the last percent sign stays: 40 reads "40%".
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(panel()->floodPercent());
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? panel()->caption() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return panel()->floodPercent(); }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }

private:
    CThreeDPanel* panel() const { return static_cast<CThreeDPanel*>(widget()); }
};

// Returning nullptr for other objects lets Qt go on to its other factories. qobject_cast also
// accepts subclasses, which therefore get the wrapper of their base control.
QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    if (auto* spin = qobject_cast<CSpinButton*>(object))
        return new CSpinButtonAccessible(spin);
    if (auto* graph = qobject_cast<CGraph*>(object))
        return new CGraphAccessible(graph);
    if (auto* panel = qobject_cast<CThreeDPanel*>(object))
        return new CThreeDPanelAccessible(panel);
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

void NotifyAccessibleValue(QWidget* control) {
    // Without an active assistive tool there is nobody to tell, and no wrapper gets created for
    // nothing.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    // A graph's wrapper offers no value interface, so a call for one ends here.
    if (!iface || !iface->valueInterface())
        return;
    QAccessibleValueChangeEvent event(control, iface->valueInterface()->currentValue());
    QAccessible::updateAccessibility(&event);
}

} // namespace zel
