# Reads a CSV export, an XLSX export and LibreOffice's CSV of that workbook (when named) and
# compares every value with the query result (the CSV of --query). Prints one line per difference.
# Arguments: query.csv export.csv export.xlsx office.csv|"" [widths]
import csv
import datetime
import sys

import openpyxl


def read_csv(path):
    with open(path, newline='', encoding='utf-8') as f:
        return list(csv.reader(f))


def same_number(expected, actual):
    try:
        wanted = float(expected)
    except ValueError:
        return False
    return abs(wanted - actual) <= 1e-9 * max(1.0, abs(wanted))


def same_cell(expected, cell):
    if cell is None:
        return expected == ''
    if isinstance(cell, bool):
        return expected == ('TRUE' if cell else 'FALSE')
    if isinstance(cell, (int, float)):
        return same_number(expected, cell)
    if isinstance(cell, datetime.datetime):
        form = '%Y-%m-%d' if len(expected) == 10 else '%Y-%m-%d %H:%M:%S'
        return cell.strftime(form) == expected
    if isinstance(cell, datetime.time):
        return cell.strftime('%H:%M:%S') == expected
    return cell == expected


def compare(name, reference, rows, same):
    problems = []
    if len(rows) != len(reference):
        problems.append('%s: %d rows, the query has %d' % (name, len(rows), len(reference)))
    for r, (want, got) in enumerate(zip(reference, rows)):
        got = list(got) + [None] * (len(want) - len(got))
        for c, expected in enumerate(want):
            if not same(expected, got[c]):
                problems.append('%s row %d column %d: %r, the query has %r' %
                                (name, r, c, got[c], expected))
    return problems


reference = read_csv(sys.argv[1])
problems = compare('csv', reference, read_csv(sys.argv[2]), lambda e, g: e == (g or ''))

book = openpyxl.load_workbook(sys.argv[3])
sheet = book.active
problems += compare('openpyxl', reference, list(sheet.iter_rows(values_only=True)), same_cell)
if sheet.freeze_panes != 'A2':
    problems.append('openpyxl: panes frozen at %r' % sheet.freeze_panes)
for c in range(1, len(reference[0]) + 1):
    if not sheet.cell(row=1, column=c).font.b:
        problems.append('openpyxl: heading %d is not bold' % c)
widths = [int(w) for w in sys.argv[5].split(',')] if len(sys.argv) > 5 and sys.argv[5] else []
for c, width in enumerate(widths):
    letter = openpyxl.utils.get_column_letter(c + 1)
    actual = sheet.column_dimensions[letter].width
    if abs(actual - width) > 1:
        problems.append('openpyxl: column %s is %r wide, the report %d' % (letter, actual, width))

# LibreOffice writes numbers in full, dates as ISO dates and times in its locale's 12-hour form.
def same_office_text(expected, got):
    if got == expected:
        return True
    try:
        if datetime.datetime.strptime(got, '%I:%M:%S %p').strftime('%H:%M:%S') == expected:
            return True
    except (TypeError, ValueError):
        pass
    try:
        return same_number(expected, float(got))
    except (TypeError, ValueError):
        return False

if sys.argv[4]:
    problems += compare('soffice', reference, read_csv(sys.argv[4]), same_office_text)
print('\n'.join(problems[:20]))
