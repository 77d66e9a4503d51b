#pragma once

#include "editor/HighlightEditing.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qdl {

class Prompter;

// The highlights of one column: up to three rules, each an operator, the value or column it
// compares with (two for "between"), bold, a text colour, a background and whether the cell or
// the whole row is marked. OK checks the rules and keeps them for Rules().
class TfrmQdlHighlights final : public QDialog {
  Q_OBJECT

 public:
  // columns: the headings a rule may compare with; typeClass: the column's, for the form its
  // values are typed in.
  TfrmQdlHighlights(Prompter& ui, const std::vector<HighlightRule>& rules,
                    const QStringList& columns, TypeClass typeClass, QWidget* parent = nullptr);

  // The rules as the dialog shows them, used or not.
  std::vector<HighlightDraft> Drafts() const;
  // The rules accepted by OK.
  const std::vector<HighlightRule>& Rules() const { return rules_; }

 private:
  struct RuleRow {
    QComboBox* op = nullptr;
    QComboBox* firstSource = nullptr;
    QLineEdit* first = nullptr;
    QComboBox* secondSource = nullptr;
    QLineEdit* second = nullptr;
    QCheckBox* bold = nullptr;
    QComboBox* text = nullptr;
    QComboBox* fill = nullptr;
    QComboBox* target = nullptr;
  };
  void Show(RuleRow& row, const HighlightDraft& draft);
  void Enable(RuleRow& row);

  Prompter& ui_;
  TypeClass typeClass_;
  std::array<RuleRow, MaxHighlightRules> rows_;
  std::vector<HighlightRule> rules_;
};

}  // namespace qdl
