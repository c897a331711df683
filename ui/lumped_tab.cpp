#include "calc/lumped_line.h"
#include "ui/error_reporting.h"
#include "ui/main_window.h"
#include "ui/number_text.h"
#include "ui/result_line.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace ui {

void TForm1::Button1Click() {
    // All three texts are read before anything is judged: an unreadable field is
    // reported even when no sensor is counted.
    const float nEx = readSingle(ComboBox1->currentText());
    const float nXX = readSingle(ComboBox2->currentText());
    const float r = readResistancePerMetre(Edit1->text());

    if (nEx <= 0 && nXX <= 0) {
        InputErrorDialog(this);
        return;
    }
    // A cable without resistance, or with a negative one (only a paste can bring a
    // minus), has no longest length to give.
    if (!(r > 0)) {
        InputErrorDialog(this);
        return;
    }

    const calc::LumpedLineResult result = calc::LumpedLineCalculation(nEx, nXX, r, Parameters_);
    if (result.powerLimitExceeded) {
        showAnswer(Label7,
                   QStringLiteral("Допустимая мощность превышена! Уменьшите количество "
                                  "сигнализаторов или увеличьте сечение кабеля"),
                   Answer::LimitBroken);
        return;
    }
    if (!std::isfinite(result.length)) {
        // A resistance so near zero that no length in metres bounds the cable.
        InputErrorDialog(this);
        return;
    }
    showAnswer(Label7,
               QStringLiteral("Максимальная длина кабеля (Lmax) составит  ") +
                   formatLength(result.length) + QStringLiteral(" м"),
               Answer::WithinLimits);
}

} // namespace ui
