# Helpers of the golden file generators of the comma- and Tab-separated
# formats (delimited-formats.py, delimited-account-formats.py).
import os

def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')
def digits(n): return ''.join(c for c in n if c.isdigit())
def amount(c): return '%d.%02d' % (c // 100, c % 100)
def slashed(d): return '%02d/%02d/%04d' % d
def plain(d): return '%02d%02d%04d' % d
def trim(t): return t.strip(' ')
def cut_trim(t, n): return trim(t[:n])
def no(t, chars): return ''.join(c for c in t if c not in chars)
def zf(v, n): return ('0' * n + v)[-n:]
def code(v, issue='I', void='V'): return void if v else issue

def clean_text(t, allowed):
    t = trim(t)
    return ''.join(c for c in t if c == ' ' or '0' <= c <= '9' or 'A' <= c <= 'Z' or 'a' <= c <= 'z'
                   or c in allowed)

def line(delimiter, fields):
    # A value's control characters become blanks and the record's own
    # delimiter is dropped from it (quoted payees are added apart).
    return delimiter.join(no(safe(f), delimiter) for f in fields)

# A payee that goes between double quotes when it holds a comma, the quotes
# counting in its width and an inner quote counting twice (it is written
# twice); trimmed before and after the cut when trimmed is set. Room for the
# quotes is made when the uncut payee holds a comma; the cut text is quoted
# when it still holds one.
def quoted_payee(p, width, trimmed):
    p = safe(p)
    if trimmed:
        p = trim(p)
    if ',' not in p:
        kept = p[:width]
    else:
        kept, room = '', width - 2
        for ch in p:
            size = 2 if ch == '"' else 1
            if size > room:
                break
            kept, room = kept + ch, room - size
    if trimmed:
        kept = trim(kept)
    if ',' not in kept:
        return kept
    quoted = '"' + kept.replace('"', '""') + '"'
    assert len(quoted) <= width
    return quoted

def write(out, name, lines):
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name + '.golden'), 'wb') as f:
        f.write(data)
