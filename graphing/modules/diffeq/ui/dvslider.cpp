#include "graphing/modules/diffeq/ui/dvslider.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "graphing/graph/ui/frame1.h"
#include "platform/codec/codec.h"

namespace graphing {

std::string FillSliderFrame(TFrame1& frame, const std::vector<std::string>& names, const std::string& remembered) {
    if (names.empty()) {
        frame.StopRun();
        frame.hide();
        return {};
    }
    frame.show();
    auto at = std::find(names.begin(), names.end(), remembered);
    const std::string chosen = at == names.end() ? names.front() : remembered;
    {
        const QSignalBlocker block(frame.ComboBox1);
        frame.ComboBox1->clear();
        for (const std::string& n : names) frame.ComboBox1->addItem(codec::ToQString(n));
        frame.ComboBox1->setCurrentIndex(int(std::find(names.begin(), names.end(), chosen) - names.begin()));
    }
    frame.ComboBox1->setVisible(names.size() > 1);
    frame.Label1->setVisible(names.size() == 1);
    return chosen;
}

}  // namespace graphing
