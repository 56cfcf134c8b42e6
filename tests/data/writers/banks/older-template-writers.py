# Writes the golden files of the older full-template writers from their record tables, over
# report R (templatereport.py):  python3 older-template-writers.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatereport import *

out = sys.argv[1]
written = checks(STANDARD)

# ---- Valley Bank: title line, then account, date, number, amount, payee, "" or "V" ----
valley = ['Account,Date,Check Number,Amount,Payee,Void']
for c in written:
    valley.append(','.join([nocomma(ACCOUNT), date_parts(c.date, 'MM/DD/YYYY'), c.number, amount(c.cents),
                            ctwa(c.payee, SET29), 'V' if c.void else '']))
write(out, 'valley-bank', valley)

# ---- Truist Bank - Direct Transmission Standard (120): C/V, Z13 account, Z10 number,
# Z10 cents, MMDDYY, B80 payee of letters, digits and blanks. 100,000,000.00 (11 digits of
# cents) does not fit its amount and is left out. ----
def truist_ds(rows):
    return [('V' if c.void else 'C') + zf(ACCOUNT, 13) + zf(c.number, 10) + zf(str(c.cents), 10)
            + date_parts(c.date, 'MMDDYY') + bf(ctwa(c.payee, ''), 80) for c in rows]
ds_rows = [c for c in written if len(str(c.cents)) <= 10]
assert len(ds_rows) == len(written) - 1
write(out, 'truist-bank-direct-transmission-standard-fixed-width', truist_ds(ds_rows), 120)

# ---- Truist Bank - Digital Treasury - System Defined (144): B34 account, I/V, Z11 cents,
# MMDDYYYY, Z10 number, B80 payee ----
write(out, 'truist-bank-digital-treasury-system-defined-fixed-width',
      [bf(ACCOUNT, 34) + ('V' if c.void else 'I') + zf(str(c.cents), 11) + date_parts(c.date, 'MMDDYYYY')
       + zf(c.number, 10) + bf(ctwa(c.payee, ''), 80) for c in written], 144)

# ---- PNC Pinacle - Fixed - Payee (180): H, D per check (a void dated today), T ----
def pnc(rows):
    lines = ['H' + zf(BATCH_ID, 3) + zf(ACCOUNT, 10) + date_parts(TODAY, 'MMDDYYYY') + bf(BANK_ID.strip(' '), 25)
             + '03121' + sp(128)]
    for c in rows:
        lines.append('D' + zf(BATCH_ID, 3) + zf(ACCOUNT, 10) + ('V' if c.void else 'I')
                     + date_parts(TODAY if c.void else c.date, 'MMDDYYYY') + zf(c.number, 10) + zf(str(c.cents), 12)
                     + sp(15) + sp(20) + bf(ctwa(c.payee, SET30), 50) + sp(50))
    lines.append('T' + zf(BATCH_ID, 3) + zf(ACCOUNT, 10) + sp(7) + zf(str(len(rows)), 10)
                 + zf(str(sum(c.cents for c in rows)), 12) + sp(137))
    return lines
write(out, 'pnc-pinacle-fixed-payee', pnc(written), 180)
write(out, 'pnc-pinacle-fixed-payee-empty', pnc([]), 180)

# ---- First American Bank Illinois - CSV: every row, cleared ones too. V a void, C a
# check marked exactly "Cleared" or "Pending", else 0; the number's first 10 digits ----
every = checks(sorted(STANDARD + CLEARED))
write(out, 'first-american-bank-illinois-csv',
      [','.join(['V' if c.void else ('C' if c.cleared in ('Cleared', 'Pending') else '0'), first(c.number, 10),
                 nocomma(BANK_ID), nocomma(ACCOUNT), amount(c.cents), date_parts(c.date, 'MM/DD/YYYY'),
                 ctwa(c.payee, '')]) for c in every])

# ---- TFNB Your Bank for Life - CSV: account, amount, number, MM-DD-YYYY, payee
# (the 30 characters, then no comma), "" or "V" ----
write(out, 'tfnb-your-bank-for-life-csv',
      [','.join([nocomma(ACCOUNT), amount(c.cents), c.number, date_parts(c.date, 'MM-DD-YYYY'),
                 nocomma(ctwa(c.payee, SET30)), 'V' if c.void else '']) for c in written])

# ---- Mid Penn Bank / Frost Bank - Payee CSV: a title line; the payee accent-folded, its
# commas removed, CR LF and Tab written as blanks, nothing else changed ----
def folded(p): return safe(nocomma(remove_accents(p)))
write(out, 'mid-penn-bank', ['Account,Issue Date,Check #,Amount,Issue/Void,Payee'] +
      [','.join([nocomma(ACCOUNT), date_parts(c.date, 'MM/DD/YYYY'), c.number, amount(c.cents),
                 '2' if c.void else '1', folded(c.payee)]) for c in written])
write(out, 'frost-bank-payee-csv', ['ISSUE DATE,CHECK#,DESCRIPTION,ACCT #,AMOUNT,TRANSACTION TYPE'] +
      [','.join([date_parts(c.date, 'MM/DD/YYYY'), c.number, folded(c.payee), nocomma(ACCOUNT), amount(c.cents),
                 'CN' if c.void else 'IS']) for c in written])

# ---- Regions Bank - iTreasury, Cogent Bank, Bankwell, PlainsCapital Bank ----
def quoted(p): return '"' + p + '"' if ',' in p else p
def csv4(order, date_pattern, payee):
    lines = []
    for c in written:
        v = {'account': nocomma(ACCOUNT), 'date': date_parts(c.date, date_pattern), 'amount': amount(c.cents),
             'check': c.number, 'payee': payee(c.payee), 'code': 'V' if c.void else 'I'}
        lines.append(','.join(v[k] for k in order.split()))
    return lines
write(out, 'regions-bank-itreasury-csv',
      csv4('account date amount check payee code', 'MM/DD/YYYY', lambda p: quoted(ctwa(p, SET30))))
write(out, 'cogent-bank-csv',
      csv4('account date check amount payee code', 'MM/DD/YYYY', lambda p: quoted(ctwa(p, SET30))))
write(out, 'bankwell', csv4('code account check date amount payee', 'MMDDYY', lambda p: ctwa(p, SET29)))
write(out, 'plainscapital-bank-csv',
      csv4('account check amount date payee code', 'MMDDYYYY', lambda p: quoted(ctwa(p, SET30))))
