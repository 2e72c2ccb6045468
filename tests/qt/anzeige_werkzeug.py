#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
"""The clients the display tests run beside the real program, in Debian's own Python (which has pyatspi):

  da atspi|gtk...          exits with 77, naming it, when a library a client needs is missing
  zeiger_frei              returns once every click sent so far has reached its window
  ablage TEXT              owns the display's clipboard with TEXT until it is ended (prints "bereit" once it does)
  ablage --datei FILE      the same with the content of FILE
  bildschirmleser TITLE    a screen reader's client: reads the window, converts, hears each whole result once
  belastung TITLE PID SPOKEN ORCA_LOG
                           the client beside Orca under bad input: asks the program after each step and counts the
                           announcements

The scripts call it through xvfb_anzeige.sh; the libraries are imported by the command that needs them, so that the
clipboard's owner stays off the accessibility bus and the pointer check needs neither."""
import os
import subprocess
import sys
import time

# A busy machine is slow, never wrong: what should come within a moment may take this long.
GEDULD = 20


def fehler(text):
    print(text, flush=True)
    sys.exit(1)


# --- shared by the accessibility clients


def alle(wurzel, ohne_listen=False):
    """The object and those within it; without the entries of the lists if asked (a 1 MB value makes them slow)."""
    yield wurzel
    if ohne_listen and wurzel.getRoleName() == "list":
        return
    for i in range(wurzel.childCount):
        kind = wurzel.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind, ohne_listen)


def text(k):
    return k.queryText().getText(0, -1)


def warte(bedingung, was):
    """Asks until the condition holds, without taking the news in meanwhile."""
    ende = time.monotonic() + GEDULD
    while not bedingung():
        if time.monotonic() > ende:
            fehler("still not " + was)
        time.sleep(0.05)


def fenster_suchen(titel, pid=None):
    """The application and its window named TITLE on the accessibility bus (of the process PID, if given)."""
    import pyatspi

    ende = time.monotonic() + GEDULD
    while time.monotonic() < ende:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or (pid is not None and app.get_process_id() != pid):
                continue
            for i in range(app.childCount):
                f = app.getChildAtIndex(i)
                if f is not None and f.name == titel:
                    return app, f
        time.sleep(0.05)
    fehler("no window named " + titel + " on the accessibility bus")


class Lauscher:
    """The news of the accessibility bus, taken in while the main loop runs; a tick of its own wakes the loop to look
    at the clock."""

    def __init__(self, hoere, *ereignisse):
        import pyatspi
        from gi.repository import GLib

        pyatspi.Registry.registerEventListener(hoere, *ereignisse)
        self.kontext = GLib.MainContext.default()
        GLib.timeout_add(50, lambda: True)

    def bis(self, bedingung, sekunden=GEDULD):
        """Takes the news in until the condition holds or the seconds have passed; whether it holds."""
        ende = time.monotonic() + sekunden
        while not bedingung():
            if time.monotonic() > ende:
                return False
            self.kontext.iteration(True)
        return True

    def eine_weile(self, sekunden):
        """Takes the news in for that long."""
        self.bis(lambda: False, sekunden)


def tasten(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


# --- da


def da(argumente):
    """Skips the test (status 77) when a library a client needs is missing."""
    try:
        for bibliothek in argumente:
            if bibliothek == "atspi":
                import pyatspi  # noqa: F401
                from gi.repository import Atspi, GLib  # noqa: F401
            elif bibliothek == "gtk":
                import gi

                gi.require_version("Gdk", "3.0")
                gi.require_version("Gtk", "3.0")
                from gi.repository import Gdk, Gtk  # noqa: F401
            else:
                fehler("no such library to look for: " + bibliothek)
    except (ImportError, ValueError) as e:
        print(f"{bibliothek} is missing for {sys.executable} ({e})", flush=True)
        sys.exit(77)


# --- zeiger_frei


def zeiger_frei(_):
    """A window manager holds a click on a client window (a synchronous grab, to focus and raise the window first)
    and lets it through only when it gets round to it, while keys are not held. As long as the manager holds the
    click, or the window holds the press until its release, no other client can grab the pointer; a grab that
    succeeds says the click has arrived."""
    import ctypes

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                               ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    anzeige = x.XOpenDisplay(None)
    if not anzeige:
        fehler("no display to grab the pointer on")
    wurzel = x.XDefaultRootWindow(anzeige)
    grab_success, grab_mode_async, current_time = 0, 1, 0
    ende = time.monotonic() + GEDULD
    while time.monotonic() < ende:
        if x.XGrabPointer(anzeige, wurzel, 0, 0, grab_mode_async, grab_mode_async, 0, 0,
                          current_time) == grab_success:
            x.XUngrabPointer(anzeige, current_time)
            x.XCloseDisplay(anzeige)
            return
        time.sleep(0.01)
    fehler("a click never reached its window: the pointer stayed grabbed")


# --- ablage


def ablage(argumente):
    """TEXT on the display's clipboard, as another program puts it there, until this process is ended."""
    if len(argumente) == 2 and argumente[0] == "--datei":
        with open(argumente[1], encoding="utf-8") as datei:
            inhalt = datei.read()
    elif len(argumente) == 1:
        inhalt = argumente[0]
    else:
        fehler("ablage TEXT | ablage --datei FILE")
    # Another program, not one a screen reader would look at.
    os.environ["NO_AT_BRIDGE"] = "1"
    import gi

    gi.require_version("Gdk", "3.0")
    gi.require_version("Gtk", "3.0")
    from gi.repository import Gdk, Gtk

    Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(inhalt, -1)
    print("bereit", flush=True)
    Gtk.main()


# --- bildschirmleser

# Länge, astr. Einheit to Pikometer, 8 Stellen nach dem Komma: wider than the result's field at any scale.
ERGEBNIS = "149.598.000.000.000.000.000.000,00000000"


def finde(fenster, rolle, name=None, beschreibung=None):
    for k in alle(fenster):
        if k.getRoleName() == rolle and (name is None or k.name == name) and (
                beschreibung is None or k.description == beschreibung):
            return k
    fehler(f"no {rolle} named {name!r} described {beschreibung!r}")


def druecke(k):
    aktionen = k.queryAction()
    if aktionen.nActions == 0:
        fehler(k.name + " offers no action")
    aktionen.doAction(0)


def bildschirmleser(argumente):
    """Finds the window of the running program, checks what a screen reader is told of it, does conversions whose
    result is wider than its field and hears each whole result once, as a screen reader that keeps the names it
    was told hears it."""
    import pyatspi

    if len(argumente) != 1:
        fehler("bildschirmleser TITLE")
    titel = argumente[0]
    app, fenster = fenster_suchen(titel)
    if app.name != "ORVA":
        fehler(f"the application is named {app.name!r} on the bus")
    if fenster.getRoleName() != "frame":
        fehler("the window's role is " + fenster.getRoleName())
    # Reading order: the categories first, then each caption before its list.
    reihe = [fenster.getChildAtIndex(i) for i in range(3)]
    if [k.name for k in reihe[:2]] != ["Kategorie", "gegebene Maßeinheit"] or reihe[2].getRoleName() != "combo box":
        fehler("reading order starts " + repr([(k.getRoleName(), k.name) for k in reihe]))
    knoepfe = {k.name for k in alle(fenster) if k.getRoleName() == "push button"}
    if not {"GO", "Prüfen", "Protokoll drucken", "Beenden"} <= knoepfe:
        fehler("buttons named " + repr(sorted(knoepfe)))

    def waehle(liste, schritte, zeuge, erwartet):
        """Picks an entry of a closed list by keyboard, as a screen reader user does."""
        # The list's text field takes the focus (the list itself offers no focus action); arrows there pick entries.
        feld = [k for k in alle(liste) if k.getRoleName() == "text"][0]
        feld.queryComponent().grabFocus()
        warte(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED), "focused: " + liste.name)
        for _ in range(schritte):
            tasten("key", "Down")
        warte(lambda: text(zeuge) == erwartet, f"{erwartet!r} in the symbol, but {text(zeuge)!r}")

    druecke(finde(fenster, "radio button", "Länge [l]"))
    gegeben = finde(fenster, "label", beschreibung="= gegebene Maßeinheit")
    gesucht = finde(fenster, "label", beschreibung="=gesuchte Maßeinheit")
    warte(lambda: text(gegeben) == "km", "the length units")
    listen = [k for k in alle(fenster) if k.getRoleName() == "combo box"]
    if len(listen) != 3:
        fehler(f"{len(listen)} lists")
    waehle(listen[0], 13, gegeben, "AE")
    waehle(listen[1], 7, gesucht, "pm")
    waehle(listen[2], 6, gesucht, "pm")

    ergebnis = finde(fenster, "label", beschreibung="Ergebnis")
    wert = finde(fenster, "text", "Ausgangswert")
    go = finde(fenster, "push button", "GO")

    # A screen reader that keeps what it was told: each object's name from its first reading and from the news of
    # a new name only, never read again on its own. An announcement says what this client holds as its name when
    # it shows.
    namen = {}
    ansagen = []
    umbenannt = []

    def name(k):
        if k not in namen:
            namen[k] = k.name
        return namen[k]

    def hoere(ereignis):
        quelle = ereignis.source
        if ereignis.type == "object:property-change:accessible-name":
            # The news carries the object, not its name (Qt's bridge): read anew, past the library's own store.
            quelle.clearCache()
            namen[quelle] = quelle.name
            if quelle == ergebnis:
                umbenannt.append(namen[quelle])
        elif ereignis.type == "object:state-changed:showing" and ereignis.detail1 == 1 and \
                quelle.getRoleName() == "notification":
            # What the window shows as the result at that moment, beside what the screen reader says.
            ansagen.append((name(quelle), text(ergebnis)))

    lauscher = Lauscher(hoere, "object:property-change:accessible-name", "object:state-changed:showing")
    for k in alle(fenster):
        name(k)

    def rechne(eingabe, erwartet):
        """Types the value over the old one, presses GO and waits until the result is said."""
        if eingabe is not None:
            wert.queryComponent().grabFocus()
            warte(lambda: wert.getState().contains(pyatspi.STATE_FOCUSED), "focused: the value field")
            tasten("key", "End", "shift+Home", "type", eingabe)
            warte(lambda: text(wert) == eingabe, f"{eingabe!r} in the value field, but {text(wert)!r}")
        vorher = len(ansagen)
        druecke(go)
        if not lauscher.bis(lambda: len(ansagen) > vorher):
            fehler("still not announced: " + erwartet)

    # Results that differ from each other, and back to the first: a name heard from before says the wrong number.
    erwartet = [ERGEBNIS + " pm", "299.196.000.000.000.000.000.000,00000000 pm", ERGEBNIS + " pm"]
    rechne(None, erwartet[0])
    rechne("2", erwartet[1])
    rechne("1", erwartet[2])
    # A second announcement of the last press would come within a moment.
    lauscher.eine_weile(0.5)

    if text(ergebnis) != ERGEBNIS or ergebnis.name != ERGEBNIS:
        fehler(f"the result reads {text(ergebnis)!r}, named {ergebnis.name!r}")
    gesagt = [a for a, _ in ansagen]
    if gesagt != erwartet:
        fehler(f"announced {gesagt!r}, not {erwartet!r}")
    for a, gezeigt in ansagen:
        if not a.startswith(gezeigt + " "):
            fehler(f"announced {a!r} while the window showed {gezeigt!r}")
    # One change, one new name, not a burst of renamings.
    if umbenannt != [e.rsplit(" ", 1)[0] for e in erwartet]:
        fehler(f"the result was renamed {umbenannt!r}")
    print(f"read {ERGEBNIS!r} from a frame named {titel!r}, heard {gesagt!r}")


# --- belastung

MEGABYTE = 2**20
# Longer than this for one question is a program that hangs.
ANTWORTFRIST = 5


def belastung(argumente):
    """A value of 1 MB pasted (it waits on the clipboard), one of 400 characters typed, then 20 GO presses in a row,
    while Orca listens: the program answers a question after each step within ANTWORTFRIST, tells of each result
    exactly once, Orca presents it, and the program ends by Beenden."""
    import pyatspi
    from gi.repository import Atspi

    if len(argumente) != 4:
        fehler("belastung TITLE PID SPOKEN ORCA_LOG")
    titel, pid, gesprochen_datei, orca_protokoll = argumente
    Atspi.set_timeout(ANTWORTFRIST * 1000, 15000)
    programm, fenster = fenster_suchen(titel, int(pid))
    ansagen = []

    def hoere(ereignis):
        if ereignis.detail1 == 1 and ereignis.source.getRoleName() == "notification":
            ansagen.append(ereignis.source.name)

    lauscher = Lauscher(hoere, "object:state-changed:showing")
    antworten = []

    def antwortet(schritt):
        """The program answers a screen reader's question (the window's state) within the time allowed, asked as
        soon as the keys are sent, while it works on them."""
        beginn = time.monotonic()
        try:
            fenster.getState()
        except Exception as e:  # noqa: BLE001 - any failure of the question is the program's silence
            fehler(f"after {schritt}: no answer ({e})")
        dauer = time.monotonic() - beginn
        antworten.append((schritt, dauer))
        if dauer > ANTWORTFRIST:
            fehler(f"after {schritt}: the answer took {dauer:.1f} s")

    def fokus():
        """The controls that say they have the focus, in any of the program's windows."""
        return [(k.getRoleName(), k.name) for k in alle(programm, ohne_listen=True)
                if k.getState().contains(pyatspi.STATE_FOCUSED)]

    def gesprochen(seit=0, datei=gesprochen_datei):
        """What Orca has said since the byte SEIT of its speech (or of another of its files)."""
        with open(datei, "rb") as inhalt:
            inhalt.seek(seit)
            return inhalt.read().decode("utf-8", "replace")

    def vorgetragen(text, seit):
        """How often Orca has presented TEXT since the byte SEIT of its log, each said once there, cut short or
        not."""
        return gesprochen(seit, orca_protokoll).count("SPEECH OUTPUT: '" + text)

    def bis_orca_schweigt():
        """Orca has caught up: a second without a line in its log (at most 30 s); what it falls behind by, it
        drops unheard. Its speech is no measure: a character typed faster than by hand it need not echo."""
        groesse, seit, ende = -1, 0.0, time.monotonic() + 30
        while time.monotonic() < ende:
            neu = os.path.getsize(orca_protokoll)
            if neu != groesse:
                groesse, seit = neu, time.monotonic()
            elif time.monotonic() - seit >= 1:
                return
            lauscher.eine_weile(0.1)

    def fokus_auf(rolle, name, schritt):
        antwortet(schritt)
        if not lauscher.bis(lambda: (rolle, name) in fokus()):
            fehler(f"after {schritt}: the focus is not on {rolle} {name!r} but on {fokus()!r}")

    def go(schritt, anzahl):
        """ANZAHL presses of GO in a row: each result said once, and no more after a moment."""
        vorher = len(ansagen)
        marke = os.path.getsize(gesprochen_datei)
        protokoll = os.path.getsize(orca_protokoll)
        tasten("key", "--delay", "50", *["space"] * anzahl)
        antwortet(schritt)
        lauscher.bis(lambda: len(ansagen) >= vorher + anzahl)
        lauscher.eine_weile(1.5)
        neu = ansagen[vorher:]
        if len(neu) != anzahl:
            fehler(f"{schritt}: {len(neu)} announcements for {anzahl} presses: {[a[:80] for a in neu]!r}")
        # Orca presents a result once, never more; of presses in a row it skips one whose successor already waits,
        # and their speech cuts each other short: the last one is heard.
        lauscher.bis(lambda: vorgetragen(neu[-1], protokoll) >= 1)
        lauscher.eine_weile(1)
        if not 1 <= vorgetragen(neu[-1], protokoll) <= anzahl:
            fehler(f"{schritt}: Orca presented {neu[-1]!r} {vorgetragen(neu[-1], protokoll)} times for {anzahl} "
                   "presses")
        if not lauscher.bis(lambda: neu[-1] in gesprochen(marke)):
            fehler(f"{schritt}: Orca did not say {neu[-1]!r}")
        print(f"{schritt}: {len(neu)} announced, the last {neu[-1][:60]!r}; Orca presented it "
              f"{vorgetragen(neu[-1], protokoll)} times", flush=True)

    beginn = time.monotonic()
    # From the category group: the two unit lists, then the value field with its value selected.
    tasten("key", "--delay", "100", "Tab", "Tab", "Tab")
    fokus_auf("text", "Ausgangswert", "Tab to the value")
    wert = [k for k in alle(fenster, ohne_listen=True) if k.getRoleName() == "text" and k.name == "Ausgangswert"][0]
    tasten("key", "shift+Insert")
    antwortet("the paste of 1 MB")
    if not lauscher.bis(lambda: wert.queryText().characterCount == MEGABYTE, 30):
        fehler(f"the value field holds {wert.queryText().characterCount} characters, not the {MEGABYTE} pasted")
    print(f"pasted 1 MB after {time.monotonic() - beginn:.1f} s", flush=True)
    tasten("key", "--delay", "100", "Tab", "Tab")
    fokus_auf("push button", "GO", "Tab to GO")
    go("GO with the value of 1 MB", 1)

    # Back to the value, selected as the focus comes, and 400 characters typed over it.
    tasten("key", "--delay", "100", "shift+Tab", "shift+Tab")
    fokus_auf("text", "Ausgangswert", "back to the value")
    vierhundert = "2," + "5" * 398
    tasten("type", "--delay", "5", vierhundert)
    antwortet("typing 400 characters")
    if not lauscher.bis(lambda: wert.queryText().getText(0, -1) == vierhundert, 30):
        fehler(f"the value field holds {wert.queryText().characterCount} characters, not the 400 typed")
    print(f"typed 400 characters after {time.monotonic() - beginn:.1f} s", flush=True)
    bis_orca_schweigt()
    print(f"Orca has caught up after {time.monotonic() - beginn:.1f} s", flush=True)
    tasten("key", "--delay", "100", "Tab", "Tab")
    fokus_auf("push button", "GO", "Tab to GO again")
    go("GO with the value of 400 characters", 1)

    go("20 GO presses in a row", 20)

    # The end by "Beenden" and its farewell.
    tasten("key", "--delay", "100", "Tab", "Tab")
    fokus_auf("push button", "Beenden", "Tab to Beenden")
    tasten("key", "space")
    fokus_auf("push button", "OK", "Beenden")
    tasten("key", "Return")
    langsamste = max(antworten, key=lambda a: a[1])
    print(f"{len(antworten)} questions answered, the slowest in {langsamste[1]:.2f} s ({langsamste[0]}); "
          f"{len(ansagen)} announcements; {time.monotonic() - beginn:.1f} s", flush=True)


BEFEHLE = {"da": da, "zeiger_frei": zeiger_frei, "ablage": ablage, "bildschirmleser": bildschirmleser,
           "belastung": belastung}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in BEFEHLE:
        fehler(__doc__)
    BEFEHLE[sys.argv[1]](sys.argv[2:])
