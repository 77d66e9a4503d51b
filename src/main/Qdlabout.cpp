// The About box.
#include "main/Qdlabout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qdl {

namespace {

// Builds the fixed-size About dialog out of child widgets at absolute pixel positions, without a
// layout. The constructor picks a colour pair to suit the window colour, draws the product name
// twice with it, then adds the text blocks, the two upright lines and the buttons. Each widget is
// a child of the dialog, so Qt deletes it with the dialog. The steps button runs the callback
// given at construction, and Close accepts the dialog.
QLabel* NameLabel(QWidget* parent, const QColor& color, QPoint at) {
  auto* label = new QLabel(QStringLiteral("Quendel"), parent);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(48);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->move(at);
  // No layout sizes this label, so it must take its size from the text after the font is set; the
  // constructor reads the resulting right edge to place the trademark.
  label->adjustSize();
  return label;
}

QFrame* VerticalLine(QWidget* parent, int x) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, 96, 2, 120);
  return line;
}

}  // namespace

AboutLogoColors LogoColorsFor(const QColor& window) {
  // Navy and grey on a light window; on a dark one a light blue over a darker shadow.
  if (window.lightness() >= 128)
    return {QColor(0x00, 0x00, 0x80), QColor(0x80, 0x80, 0x80)};
  // darker(200) halves the brightness: a window of (40, 40, 40) has lightness 40, below 128, and
  // gets a shadow of (20, 20, 20).
  return {QColor(0x9d, 0xb8, 0xff), window.darker(200)};
}

TfrmQdlAbout::TfrmQdlAbout(const QString& version, std::function<void()> steps, QWidget* parent)
    : QDialog(parent), steps_(std::move(steps)) {
  setObjectName(QStringLiteral("frmQdlAbout"));
  setWindowTitle(tr("About QDL"));
  // CustomizeWindowHint turns off the default decorations, so the title bar carries just what is
  // listed here: the title and a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(505, 257);

  // The name twice: a shadow behind the blue one.
  const AboutLogoColors colors = LogoColorsFor(palette().color(QPalette::Window));
  // Siblings stack in order of creation, so the shadow has to be made before the name to lie
  // beneath it. It sits 3 pixels to the right and 1 down.
  NameLabel(this, colors.shadow, QPoint(11, 1))->setObjectName(QStringLiteral("labNameShadow"));
  QLabel* name = NameLabel(this, colors.name, QPoint(8, 0));
  name->setObjectName(QStringLiteral("labName"));
  auto* trademark = new QLabel(QStringLiteral("TM"), this);
  QFont small = trademark->font();
  small.setPointSize(7);
  trademark->setFont(small);
  trademark->move(name->geometry().right() + 4, 8);

  auto* versionLabel = new QLabel(tr("Version %1").arg(version), this);
  versionLabel->setObjectName(QStringLiteral("labVersion"));
  versionLabel->setAlignment(Qt::AlignHCenter);
  versionLabel->setGeometry(0, 56, 497, 16);

  auto* notice =
      new QLabel(tr("Reports from Paradox, dBase, text, SQLite and PostgreSQL tables"), this);
  notice->setObjectName(QStringLiteral("labNotice"));
  notice->setAlignment(Qt::AlignHCenter);
  notice->setGeometry(0, 72, 497, 16);

  auto* heading = new QLabel(tr("Disclaimer"), this);
  heading->setObjectName(QStringLiteral("labDisclaimerHeading"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet(QStringLiteral("color: white; background: #000080; font-weight: bold;"));
  heading->setGeometry(176, 96, 153, 18);
  auto* disclaimer =
      new QLabel(tr("Quendel is provided as is.  Check every report against its tables before "
                    "you rely on it; no warranty of any kind is given."),
                 this);
  disclaimer->setObjectName(QStringLiteral("labDisclaimer"));
  disclaimer->setWordWrap(true);
  disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  disclaimer->setGeometry(176, 118, 153, 96);
  // The lines frame the middle column with 4 pixels to spare on each side: 170 + 2 = 172 against
  // its left edge at 176, and 176 + 153 = 329 against 333.
  VerticalLine(this, 170);
  VerticalLine(this, 333);

  auto* stepsButton = new QPushButton(tr("7 Steps to &Fabulous Reports"), this);
  stepsButton->setObjectName(QStringLiteral("cmdSteps"));
  stepsButton->setGeometry(32, 224, 209, 25);
  // Calling an empty std::function would throw, so without a callback the button does nothing.
  connect(stepsButton, &QPushButton::clicked, this, [this] {
    if (steps_)
      steps_();
  });
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  close->setGeometry(256, 224, 209, 25);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qdl
