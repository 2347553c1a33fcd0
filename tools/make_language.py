#!/usr/bin/python3
"""Makes the language packages: data/Lang/English/ and data/Lang/Italiano/.

The English driver is also the default one, data/LANGUAGE.DRV. Every driver is
written in UTF-8 with CR LF line ends; the English one stays plain ASCII.

Run from anywhere: /usr/bin/python3 tools/make_language.py
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

DATA = Path(__file__).resolve().parent.parent / "data"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Every driver has LINE_COUNT lines, room for the texts to come; lines no text uses hold UNUSED.
LINE_COUNT = 360
UNUSED = "-"

ENGLISH = {
    0: "Corvala language driver",
    1: "One text per line; the line number is the text's key. Do not add or remove lines.",
    2: "Corvala team",
    3: "1.0",
    4: "English",
    5: "English",
    # Main window tooltips.
    10: "Larger clock font",
    11: "Smaller clock font",
    12: "Compact view",
    13: "Options",
    14: "About Corvala",
    15: "Close",
    16: "Start or pause the count",
    17: "Restart the count",
    18: "Always on top",
    19: "Show the saved screen capture",
    # Snapshot viewer; line 20 is followed by the capture's date and time.
    20: "Screen captured on",
    21: "Open in viewer",
    22: "Choose the end effect",
    25: "The product details file is missing. Corvala will now close.",
    # Options dialog; line 27 also precedes "  >>", lines 28, 67 and 79 also precede ":".
    27: "Options",
    28: "Font",
    29: "When the count ends",
    30: "Play a sound",
    31: "Choose the sound file",
    32: "Blink the clock",
    33: "The clock blinks until the next start.",
    34: "Language",
    35: "Change...",
    36: "Preview",
    37: "Switch off the computer",
    38: "Hang up the Internet connection",
    39: "Hang up, wait and switch off",
    40: "Duration",
    41: "Hours",
    42: "Minutes",
    43: "Seconds",
    44: "&Cancel",
    45: "&OK",
    46: "Apply",
    47: "Full-screen picture",
    48: "The computer could not be switched off.",
    49: "The Internet connection could not be hung up.",
    51: "Security",
    52: "Lock the program with a password while counting",
    53: "Password:",
    54: "Internet connection",
    55: "Permanent Internet connection (DSL, cable or LAN)",
    56: "Save",
    57: "Enter the password to unlock the program:",
    58: "The password is empty or wrong.",
    59: "Save the screen before switching off",
    60: "Hibernate",
    61: "Run a program",
    62: "Choose a program",
    64: "No program is chosen. Choose the program to run first.",
    65: "Lock the workstation",
    66: "Do not check for a new version at start-up",
    67: "Full-screen message",
    # File pickers.
    69: "Choose a sound",
    70: "&OK",
    71: "&Cancel",
    72: "Refres&h",
    73: "Selected file",
    74: "The drive cannot be read. Try again?",
    76: "Play the sound when selected",
    77: "Text color:",
    78: "Background color:",
    79: "Font size",
    80: "&Delete",
    # Language changer.
    87: "Choose your language!",
    89: "Languages",
    90: "&OK",
    91: "&Cancel",
    92: "The language could not be changed. Corvala will now close.",
    93: "Refres&h",
    104: "Back to the main window",
    # Splash window and update check; line 134 may be followed by " (seconds)".
    125: "The check for a new version failed.",
    130: "Starting Corvala, please wait...",
    132: "A new version of Corvala is available.",
    133: "Download the new version",
    134: "&Continue",
    # Grace period before switching off.
    138: "&Cancel",
    139: "Hanging up the Internet connection. The computer switches off in 30 seconds.",
    140: "The computer switches off when the bar is full. Cancel to stay on.",
    # About window.
    157: "&Close",
    158: "Report a problem...",
    # Picture options; entries 0 and 2 of both placement lists both centre the picture.
    170: "Picture file",
    171: "Horizontal position:",
    172: "Centered (default)",
    173: "Top",
    174: "Centered",
    175: "Bottom",
    176: "Vertical position:",
    177: "Centered (default)",
    178: "Left",
    179: "Centered",
    180: "Right",
    181: "Background color:",
    182: "Change...",
    183: "&OK",
    184: "&Cancel",
    185: "No picture is chosen. Choose a picture file first.",
    # End-effect descriptions: line 200 before a choice, then 201 + effect index.
    200: "Choose from the list what happens when the count ends.",
    201: "Plays a sound file when the count ends.",
    202: "Makes the clock blink when the count ends, until the next start.",
    203: "Switches the computer off when the count ends.",
    204: "Hangs up the dial-up Internet connection when the count ends.",
    205: "Hangs up the Internet connection, waits 30 seconds, then switches the computer off.",
    206: "Shows a picture on the whole screen when the count ends.",
    207: "Puts the computer into hibernation when the count ends.",
    208: "Runs a program of your choice when the count ends.",
    209: "Locks the workstation when the count ends.",
    210: "Shows a message on the whole screen when the count ends.",
    # Skins manager and skin loading; line 231 is followed by " : " and the skin's name.
    224: "Available skins",
    225: "The current skin cannot be read. Corvala will now close.",
    227: "Choose a skin before applying it.",
    228: "Skin details",
    229: "Preview",
    230: "The skin could not be applied.",
    231: "Skin applied",
    232: "The current skin cannot be used. The default skin Metal is restored.",
    # The command line follows on its own line.
    233: "This program could not be started:",
    # Why the skins manager refuses to apply a skin.
    234: "This skin cannot be applied: its driver is incomplete.",
    235: "This skin cannot be applied: a picture is missing or unreadable.",
    236: "This skin cannot be applied: its name differs from its folder's name.",
    # Options dialog: a failed save (the program folder follows line 240 on its own line), the message preview.
    240: "The settings could not be saved in the program folder:",
    241: "The settings could not be saved: a value holds a line break or a character that cannot be stored.",
    242: "Preview",
    243: "The settings could not be saved: together they are larger than the settings file may be (64 KiB). Shorten the message or a path.",
    # The program folder follows on its own line.
    255: "Corvala cannot create or write its program folder, so it cannot start:",
    256: "Other users can write to Corvala's program folder, or it belongs to another user, so Corvala cannot start there:",
    # Desktop notifications: the summary above the end effect's name.
    265: "Time is up",
    266: "In 1 minute",
    # The count menu of the main and compact windows.
    285: "Add 1 minute",
    286: "Add 5 minutes",
    287: "Add 10 minutes",
    288: "Take away 1 minute",
    # What a count waiting for another program shows in the caption; %1 names the program.
    289: "waiting for %1",
    # Why a count command is refused; %1 is what the command named.
    290: "The password lock is on: the count cannot be changed.",
    291: "No process %1 is running.",
    292: "No running program is called %1.",
    293: "More than one running program is called %1: give its process ID.",
    294: "No count is running or paused.",
    295: "The count is not paused.",
    296: "No count is running.",
    297: "The remaining time is kept between 00:00:01 and 99:59:59.",
    298: "The clock time %1 is more than 99:59:59 away.",
    299: "The count waits for a program and has no time to change.",
    # What screen readers say: the play/pause command by what a press does, then windows and fields by purpose.
    300: "Pause the count",
    301: "Resume the count",
    302: "Password lock",
    303: "Saved screen capture",
    304: "Skins",
    305: "Start-up",
    306: "Sound file",
    307: "Program to run",
    308: "Choose a picture",
    309: "Drive",
    310: "Folders",
    311: "Files",
    # Why a wait is refused; %1 is the process ID.
    312: "Corvala cannot wait for its own end (process %1).",
    # The end that waits: its notification's actions (%1 is the snooze length in minutes) and the refusal when nothing has ended.
    313: "+%1 min",
    314: "Dismiss",
    315: "No count has ended.",
    # The warning before an end that takes the machine away.
    316: "Postpone 10 min",
    317: "Cancel the count",
    # Presets: the menu, the options dialog's buttons, the editor and what they answer.
    318: "Start",
    319: "Save as preset...",
    320: "Presets...",
    321: "Name of the preset:",
    322: "Presets",
    323: "Rename...",
    324: "Move up",
    325: "Move down",
    326: "Delete",
    327: "There is no preset called \"%1\".",
    328: "At most %1 presets can be kept.",
    329: "A preset's name has 1 to %1 characters on one line.",
    # The shipped presets' names.
    330: "Tea",
    331: "Focus",
    332: "Break",
    # A preset's time in the menu.
    333: "%1 min",
    334: "%1 h %2 min",
    335: "at %1",
    336: "The file %1 is missing.",
    337: "The presets could not be saved.",
    338: "Some presets in PRESETS.INI could not be read; they are left out.",
    # The options beyond the settings file.
    339: "Snooze length (minutes)",
    340: "Repeat the sound until I dismiss it",
    341: "Volume",
    342: "The extra options in CORVALA-EXTRA.INI could not be read; the defaults are used.",
    343: "More...",
    344: "The extra options could not be saved.",
    345: "Snooze and sound...",
    346: "Snooze and sound",
    347: "A preset called \"%1\" is already kept. Replace it?",
    348: "Delete the preset \"%1\"?",
    349: "Set a duration first.",
    # Times as people type them: the words, and why a text was not read.
    350: "noon",
    351: "midnight",
    352: "tomorrow",
    353: "Type a duration or a clock time.",
    354: "\"%1\" is no duration or clock time.",
    355: "\"%1\" is more than 99:59:59 away.",
    356: "\"%1\" could mean %2 or %3.",
    357: "\"%1\" needs a clock time after it.",
}


ITALIAN = {
    0: "Driver di lingua di Corvala",
    1: "Un testo per riga; il numero di riga è la chiave del testo. Non aggiungere né togliere righe.",
    2: "Corvala team",
    3: "1.0",
    4: "Italiano",
    5: "Italiano",
    # Main window tooltips.
    10: "Carattere dell'orologio più grande",
    11: "Carattere dell'orologio più piccolo",
    12: "Vista compatta",
    13: "Opzioni",
    14: "Informazioni su Corvala",
    15: "Chiudi",
    16: "Avvia o metti in pausa il conto",
    17: "Riavvia il conto",
    18: "Sempre in primo piano",
    19: "Mostra la schermata salvata",
    # Snapshot viewer; line 20 is followed by the capture's date and time.
    20: "Schermata catturata il",
    21: "Apri nel visualizzatore",
    22: "Scegli l'effetto finale",
    25: "Manca il file dei dettagli del prodotto. Corvala ora si chiude.",
    # Options dialog; line 27 also precedes "  >>", lines 28, 67 and 79 also precede ":".
    27: "Opzioni",
    28: "Carattere",
    29: "Alla fine del conto",
    30: "Riproduci un suono",
    31: "Scegli il file audio",
    32: "Fai lampeggiare l'orologio",
    33: "L'orologio lampeggia fino al prossimo avvio.",
    34: "Lingua",
    35: "Cambia...",
    36: "Anteprima",
    37: "Spegni il computer",
    38: "Chiudi la connessione Internet",
    39: "Disconnetti, attendi e spegni",
    40: "Durata",
    41: "Ore",
    42: "Minuti",
    43: "Secondi",
    44: "&Annulla",
    45: "&OK",
    46: "Applica",
    47: "Immagine a schermo intero",
    48: "Non è stato possibile spegnere il computer.",
    49: "Non è stato possibile chiudere la connessione Internet.",
    51: "Sicurezza",
    52: "Blocca con una password durante il conto",
    53: "Password:",
    54: "Connessione Internet",
    55: "Connessione Internet permanente (DSL, cavo o LAN)",
    56: "Salva",
    57: "Inserisci la password per sbloccare il programma:",
    58: "La password è vuota o errata.",
    59: "Salva lo schermo prima di spegnere",
    60: "Ibernazione",
    61: "Esegui un programma",
    62: "Scegli un programma",
    64: "Nessun programma scelto. Scegli prima il programma da eseguire.",
    65: "Blocca la workstation",
    66: "Non cercare una nuova versione all'avvio",
    67: "Messaggio a schermo intero",
    # File pickers.
    69: "Scegli un suono",
    70: "&OK",
    71: "&Annulla",
    72: "A&ggiorna",
    73: "File selezionato",
    74: "Impossibile leggere l'unità. Riprovare?",
    76: "Riproduci il suono alla selezione",
    77: "Colore del testo:",
    78: "Colore di sfondo:",
    79: "Dimensione del carattere",
    80: "&Elimina",
    # Language changer.
    87: "Scegli la tua lingua!",
    89: "Lingue",
    90: "&OK",
    91: "&Annulla",
    92: "Non è stato possibile cambiare la lingua. Corvala ora si chiude.",
    93: "A&ggiorna",
    104: "Torna alla finestra principale",
    # Splash window and update check; line 134 may be followed by " (seconds)".
    125: "La ricerca di una nuova versione non è riuscita.",
    130: "Avvio di Corvala, attendere...",
    132: "È disponibile una nuova versione di Corvala.",
    133: "Scarica la nuova versione",
    134: "&Continua",
    # Grace period before switching off.
    138: "&Annulla",
    139: "Chiusura della connessione Internet. Il computer si spegne tra 30 secondi.",
    140: "Il computer si spegne quando la barra è piena. Annulla per restare acceso.",
    # About window.
    157: "&Chiudi",
    158: "Segnala un problema...",
    # Picture options; entries 0 and 2 of both placement lists both centre the picture.
    170: "File immagine",
    171: "Posizione orizzontale:",
    172: "Al centro (predefinito)",
    173: "In alto",
    174: "Al centro",
    175: "In basso",
    176: "Posizione verticale:",
    177: "Al centro (predefinito)",
    178: "A sinistra",
    179: "Al centro",
    180: "A destra",
    181: "Colore di sfondo:",
    182: "Cambia...",
    183: "&OK",
    184: "&Annulla",
    185: "Nessuna immagine scelta. Scegli prima un file immagine.",
    # End-effect descriptions: line 200 before a choice, then 201 + effect index.
    200: "Scegli dall'elenco cosa succede alla fine del conto.",
    201: "Riproduce un file audio alla fine del conto.",
    202: "Fa lampeggiare l'orologio alla fine del conto, fino al prossimo avvio.",
    203: "Spegne il computer alla fine del conto.",
    204: "Chiude la connessione Internet remota alla fine del conto.",
    205: "Chiude la connessione Internet, attende 30 secondi e poi spegne il computer.",
    206: "Mostra un'immagine a schermo intero alla fine del conto.",
    207: "Mette il computer in ibernazione alla fine del conto.",
    208: "Esegue un programma a scelta alla fine del conto.",
    209: "Blocca la workstation alla fine del conto.",
    210: "Mostra un messaggio a schermo intero alla fine del conto.",
    # Skins manager and skin loading; line 231 is followed by " : " and the skin's name.
    224: "Skin disponibili",
    225: "Impossibile leggere la skin attuale. Corvala ora si chiude.",
    227: "Scegli una skin prima di applicarla.",
    228: "Dettagli della skin",
    229: "Anteprima",
    230: "Non è stato possibile applicare la skin.",
    231: "Skin applicata",
    232: "La skin attuale non è utilizzabile. Viene ripristinata la skin predefinita Metal.",
    # The command line follows on its own line.
    233: "Impossibile avviare questo programma:",
    # Why the skins manager refuses to apply a skin.
    234: "Impossibile applicare questa skin: il driver è incompleto.",
    235: "Impossibile applicare questa skin: manca un'immagine o non è leggibile.",
    236: "Impossibile applicare questa skin: il nome è diverso da quello della cartella.",
    # Options dialog: a failed save (the program folder follows line 240 on its own line), the message preview.
    240: "Non è stato possibile salvare le impostazioni nella cartella del programma:",
    241: "Non è stato possibile salvare le impostazioni: un valore contiene un a capo o un carattere non memorizzabile.",
    242: "Anteprima",
    243: "Non è stato possibile salvare le impostazioni: insieme superano la dimensione ammessa del file (64 KiB). Accorciare il messaggio o un percorso.",
    # The program folder follows on its own line.
    255: "Corvala non può creare o scrivere la cartella del programma e quindi non può avviarsi:",
    256: "Altri utenti possono scrivere nella cartella del programma di Corvala, o la cartella appartiene a un altro utente: Corvala non può avviarsi lì:",
    # Desktop notifications: the summary above the end effect's name.
    265: "Tempo scaduto",
    266: "Tra 1 minuto",
    # The count menu of the main and compact windows.
    285: "Aggiungi 1 minuto",
    286: "Aggiungi 5 minuti",
    287: "Aggiungi 10 minuti",
    288: "Togli 1 minuto",
    # What a count waiting for another program shows in the caption; %1 names the program.
    289: "in attesa di %1",
    # Why a count command is refused; %1 is what the command named.
    290: "Il blocco con password è attivo: il conteggio non può essere cambiato.",
    291: "Nessun processo %1 è in esecuzione.",
    292: "Nessun programma in esecuzione si chiama %1.",
    293: "Più di un programma in esecuzione si chiama %1: indicare il suo ID di processo.",
    294: "Nessun conteggio in corso o in pausa.",
    295: "Il conteggio non è in pausa.",
    296: "Nessun conteggio in corso.",
    297: "Il tempo rimanente resta tra 00:00:01 e 99:59:59.",
    298: "L'ora %1 è a più di 99:59:59 da adesso.",
    299: "Il conteggio attende un programma e non ha tempo da cambiare.",
    # What screen readers say: the play/pause command by what a press does, then windows and fields by purpose.
    300: "Metti in pausa il conto",
    301: "Riprendi il conto",
    302: "Blocco con password",
    303: "Schermata salvata",
    304: "Skin",
    305: "Avvio",
    306: "File audio",
    307: "Programma da eseguire",
    308: "Scegli un'immagine",
    309: "Unità",
    310: "Cartelle",
    311: "File",
    # Why a wait is refused; %1 is the process ID.
    312: "Corvala non può attendere la propria fine (processo %1).",
    313: "+%1 min",
    314: "Chiudi",
    315: "Nessun conteggio è terminato.",
    316: "Rimanda di 10 min",
    317: "Annulla il conteggio",
    318: "Avvia",
    319: "Salva come preimpostazione...",
    320: "Preimpostazioni...",
    321: "Nome della preimpostazione:",
    322: "Preimpostazioni",
    323: "Rinomina...",
    324: "Sposta su",
    325: "Sposta giù",
    326: "Elimina",
    327: "Non c'è nessuna preimpostazione chiamata \"%1\".",
    328: "Si possono tenere al massimo %1 preimpostazioni.",
    329: "Il nome di una preimpostazione ha da 1 a %1 caratteri su una riga.",
    330: "Tè",
    331: "Concentrazione",
    332: "Pausa",
    333: "%1 min",
    334: "%1 h %2 min",
    335: "alle %1",
    336: "Il file %1 non c'è.",
    337: "Non è stato possibile salvare le preimpostazioni.",
    338: "Alcune preimpostazioni di PRESETS.INI non si possono leggere e sono escluse.",
    339: "Durata del rinvio (minuti)",
    340: "Ripeti il suono finché non lo chiudo",
    341: "Volume",
    342: "Le opzioni aggiuntive di CORVALA-EXTRA.INI non si possono leggere; si usano quelle predefinite.",
    343: "Altro...",
    344: "Non è stato possibile salvare le opzioni aggiuntive.",
    345: "Rinvio e suono...",
    346: "Rinvio e suono",
    347: "Una preimpostazione chiamata \"%1\" esiste già. Sostituirla?",
    348: "Eliminare la preimpostazione \"%1\"?",
    349: "Imposta prima una durata.",
    350: "mezzogiorno",
    351: "mezzanotte",
    352: "domani",
    353: "Scrivi una durata o un'ora.",
    354: "\"%1\" non è una durata né un'ora.",
    355: "\"%1\" è a più di 99:59:59 da adesso.",
    356: "\"%1\" può voler dire %2 o %3.",
    357: "\"%1\" vuole un'ora dopo di sé.",
}


def driver_bytes(texts):
    """The driver file for a table of texts: one line per index, UTF-8, CR LF."""
    if set(texts) != set(ENGLISH):
        raise ValueError("a table must fill exactly the lines the English table fills")
    lines = [texts.get(index, UNUSED) for index in range(LINE_COUNT)]
    for index, text in enumerate(lines):
        if not text or text != text.strip() or not text.isprintable():
            raise ValueError(f"line {index} must be printable text without surrounding blanks")
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def draw_flag(path, letters):
    """A neutral emblem: a navy field with a light band and the language's letters."""
    scale = 4
    width, height = 48, 32
    image = Image.new("RGB", (width * scale, height * scale), (28, 46, 96))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 20 * scale, width * scale, 26 * scale), fill=(236, 240, 246))
    draw.rectangle((0, 26 * scale, width * scale, height * scale), fill=(196, 150, 48))
    font = ImageFont.truetype(FONT_BOLD, 14 * scale)
    draw.text((width * scale // 2, 10 * scale), letters, font=font, fill=(255, 255, 255), anchor="mm")
    draw.rectangle((0, 0, width * scale - 1, height * scale - 1), outline=(12, 20, 44), width=scale)
    image.resize((width, height), Image.LANCZOS).save(path, quality=92)


def write_package(texts, letters, also=()):
    """Writes data/Lang/<line 5>/ with the driver and the flag, and the driver to any extra paths."""
    data = driver_bytes(texts)
    package = DATA / "Lang" / texts[5]
    package.mkdir(parents=True, exist_ok=True)
    for path in (*also, package / "LANGUAGE.DRV"):
        path.write_bytes(data)
    # The language changer finds the flag as <line 5>_2.jpg in the package folder.
    draw_flag(package / f"{texts[5]}_2.jpg", letters)


def main():
    write_package(ENGLISH, "EN", also=(DATA / "LANGUAGE.DRV",))
    write_package(ITALIAN, "IT")


if __name__ == "__main__":
    main()
