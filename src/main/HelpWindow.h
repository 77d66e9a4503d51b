#pragma once

#include "platform/HelpFile.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace qdl {

// The help viewer: a contents list and a keyword search beside the topic, with jumps between
// topics through their links.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads a help file; false when it cannot be read.
  bool Open(const QString& path);
  // Shows the topic of a context (the first topic when there is none).
  void ShowContext(int context);
  // Opens the keyword search with a text.
  void ShowSearch(const QString& keyword);
  int ShownContext() const { return shown_; }

  // Opens a help file at a context (positive) or at its keyword search and brings the window
  // in front of the active window: kept above it and usable while it is modal, beside it and
  // inside the screen. False when the file cannot be read.
  bool Present(const QString& path, int context, const QString& keyword);

 private:
  void ShowTopic(const HelpTopic& topic);
  void PlaceBeside(const QWidget* owner);
  void FillResults(const QString& keyword);

  HelpFile file_;
  QString path_;
  int shown_ = 0;
  QTabWidget* tabs_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* results_ = nullptr;
  QTextBrowser* text_ = nullptr;
};

}  // namespace qdl
