#include "graphing/graph/ui/formulakeys.h"

#include <QPushButton>

#include "graphing/formula/ui/formulaeditor.h"

namespace graphing {

QPushButton* MakeFormulaKey(QWidget* parent, std::function<Tformule*()> editor, const tformulakey& key,
                            const QRect& geometry)
{
    auto* b = new QPushButton(QString::fromUtf8(key.caption), parent);
    b->setObjectName(QString::fromLatin1(key.name));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    b->setFont(f);
    if (key.hint)
        b->setToolTip(QString::fromLatin1(key.hint));
    const std::string text = key.text ? key.text : "";
    const int command = key.command;
    QObject::connect(b, &QPushButton::clicked, b, [editor, text, command] {
        Tformule* e = editor();
        if (!e)
            return;
        if (!text.empty())
            e->TypeIntoFormula(text);
        else
            e->ApplyFormulaCommand(command);
        e->setFocus();
    });
    return b;
}

void MakeFormulaKeyRows(QWidget* parent, const std::function<Tformule*()>& editor, std::span<const tformulakey> keys,
                        int columns, int left, int top, int w, int h, int gap)
{
    for (size_t i = 0; i < keys.size(); ++i) {
        const int col = int(i) % columns, row = int(i) / columns;
        MakeFormulaKey(parent, editor, keys[i], QRect(left + col * (w + gap), top + row * (h + gap), w, h));
    }
}

}  // namespace graphing
