#include "generated_description.h"

#include <QStringList>

namespace {

class Writer
{
public:
    explicit Writer(bool translated) : m_translated(translated) {}

    void open(const QString &name, const QString &className)
    {
        line(QStringLiteral("object %1: %2").arg(name, className));
        ++m_depth;
        ++m_result.components;
    }
    void close()
    {
        --m_depth;
        line(QStringLiteral("end"));
    }
    void setting(const QString &name, const QString &value)
    {
        line(name + QStringLiteral(" = ") + value);
        ++m_result.settings;
    }
    QString caption(const QString &german) const
    {
        return QLatin1Char('\'') + (m_translated ? german + QStringLiteral(" (EN)") : german) +
               QLatin1Char('\'');
    }
    void line(const QString &text)
    {
        m_result.text += QString(m_depth * 2, QLatin1Char(' ')) + text + QLatin1Char('\n');
    }
    GeneratedDescription result() const { return m_result; }

    void font(int height, const QString &style)
    {
        setting(QStringLiteral("Font.Color"), QStringLiteral("clWindowText"));
        setting(QStringLiteral("Font.Height"), QString::number(height));
        setting(QStringLiteral("Font.Name"), QStringLiteral("'Tahoma'"));
        setting(QStringLiteral("Font.Style"), style);
    }

    void label(const QString &name, int left, int top, const QString &text)
    {
        open(name, QStringLiteral("TestControl"));
        setting(QStringLiteral("Left"), QString::number(left));
        setting(QStringLiteral("Tag"), QString::number(top));
        setting(QStringLiteral("Caption"), caption(text));
        setting(QStringLiteral("Color"), QStringLiteral("clBtnFace"));
        setting(QStringLiteral("Transparent"), QStringLiteral("True"));
        font(-11, QStringLiteral("[fsBold]"));
        close();
    }

    void list(const QString &name, int tag)
    {
        open(name, QStringLiteral("TestControl"));
        setting(QStringLiteral("Tag"), QString::number(tag));
        setting(QStringLiteral("Left"), QStringLiteral("49"));
        setting(QStringLiteral("Color"), QStringLiteral("clWindow"));
        setting(QStringLiteral("Align"), QStringLiteral("alNone"));
        setting(QStringLiteral("ItemIndex"), QStringLiteral("-1"));
        setting(QStringLiteral("OnChange"), QStringLiteral("cmbChange"));
        setting(QStringLiteral("OnClick"), QStringLiteral("cmbOtherChange"));
        close();
    }

    void panel(const QString &name, const QString &align)
    {
        open(name, QStringLiteral("TestControl"));
        setting(QStringLiteral("Left"), QStringLiteral("0"));
        setting(QStringLiteral("Align"), align);
        setting(QStringLiteral("Color"), QStringLiteral("14609903"));
        setting(QStringLiteral("Caption"),
                caption(QStringLiteral(" Luftspalt im kalten Werkzeug")));
        font(-13, QStringLiteral("[fsBold]"));
    }

private:
    bool m_translated;
    int m_depth = 0;
    GeneratedDescription m_result;
};

} // namespace

GeneratedDescription mainWindowSizedDescription(bool translated)
{
    Writer w(translated);
    w.open(QStringLiteral("frmMain"), QStringLiteral("TestWindow"));
    w.setting(QStringLiteral("Caption"), w.caption(QStringLiteral(" Thermexa")));
    w.setting(QStringLiteral("ClientWidth"), QStringLiteral("742"));
    w.setting(QStringLiteral("Font.Name"), QStringLiteral("'Tahoma'"));
    w.setting(QStringLiteral("Font.Height"), QStringLiteral("-11"));
    w.setting(QStringLiteral("Font.Style"), QStringLiteral("[]"));
    w.setting(QStringLiteral("ActiveControl"), QStringLiteral("cmbDL"));
    w.setting(QStringLiteral("OnCreate"), QStringLiteral("FormCreate"));

    // Selection column: five groups of header, symbol, list and unit.
    w.panel(QStringLiteral("pnlSelections"), QStringLiteral("alLeft"));
    const QStringList lists = {QStringLiteral("cmbDL"), QStringLiteral("cmbPA"),
                               QStringLiteral("cmbAP"), QStringLiteral("cmbVH"),
                               QStringLiteral("cmbTD")};
    for (int g = 0; g < lists.size(); ++g) {
        const int top = 12 + g * 52;
        w.label(QStringLiteral("lblHeader%1").arg(g), 44, top, QStringLiteral("Düsenlänge"));
        w.label(QStringLiteral("lblSymbol%1").arg(g), 32, top + 22, QStringLiteral("L:"));
        w.list(lists[g], 1000 + g);
        w.label(QStringLiteral("lblUnit%1").arg(g), 106, top + 22, QStringLiteral("mm"));
    }
    w.close();

    // Result column: two blocks of title, explanation and result lines.
    w.panel(QStringLiteral("QmBorderPanel1"), QStringLiteral("alClient"));
    for (int b = 0; b < 2; ++b) {
        w.panel(QStringLiteral("pnlResult%1").arg(b), QStringLiteral("alTop"));
        w.panel(QStringLiteral("pnlResultTitel%1").arg(b), QStringLiteral("alTop"));
        w.close();
        for (int l = 0; l < 12; ++l)
            w.label(QStringLiteral("lblResult%1_%2").arg(b).arg(l), 87, 110 + l * 16,
                    QStringLiteral("0,527 mm"));
        w.close();
    }
    w.panel(QStringLiteral("QmBorderPanel5"), QStringLiteral("alClient"));
    w.open(QStringLiteral("imgAssembly"), QStringLiteral("TestControl"));
    w.setting(QStringLiteral("Align"), QStringLiteral("alClient"));
    w.setting(QStringLiteral("Picture.Data"), QStringLiteral("{") +
                                                  QString(QStringLiteral("50494346")).repeated(64) +
                                                  QStringLiteral("}"));
    w.close();
    w.close();
    w.close();

    w.open(QStringLiteral("stbMain"), QStringLiteral("TestControl"));
    w.setting(QStringLiteral("Align"), QStringLiteral("alBottom"));
    w.line(QStringLiteral("Panels = <"));
    w.line(QStringLiteral("  item"));
    w.line(QStringLiteral("    Width = 50"));
    w.line(QStringLiteral("  end>"));
    w.setting(QStringLiteral("FocusControl"), QStringLiteral("cmbTD"));
    w.close();

    for (const char *action : {"actExit", "actInfo"}) {
        w.open(QString::fromLatin1(action), QStringLiteral("TestAction"));
        w.setting(QStringLiteral("Caption"), w.caption(QStringLiteral("&Beenden")));
        w.setting(QStringLiteral("OnExecute"), QStringLiteral("actExecute"));
        w.close();
    }
    w.close();
    return w.result();
}
