<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tessel</source>
        <translation>Über Tessel</translation>
    </message>
    <message>
        <source>Tessel icon</source>
        <translation>Tessel-Symbol</translation>
    </message>
    <message>
        <source>Tessel
Version %1</source>
        <extracomment>The program&apos;s name and, on a line of its own, its version number (%1).</extracomment>
        <translation>Tessel
Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Game news</source>
        <extracomment>A screen reader&apos;s name of the place that tells the game&apos;s news: whose turn it is, the cards turned, the sets.</extracomment>
        <translation>Spielgeschehen</translation>
    </message>
</context>
<context>
    <name>BestWins</name>
    <message>
        <source>Beginners:</source>
        <translation>Anfänger:</translation>
    </message>
    <message>
        <source>Beginners: percent</source>
        <translation>Anfänger: Prozent</translation>
    </message>
    <message>
        <source>Intermediate:</source>
        <translation>Fortgeschritten:</translation>
    </message>
    <message>
        <source>Intermediate: percent</source>
        <translation>Fortgeschritten: Prozent</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Experte:</translation>
    </message>
    <message>
        <source>Expert: percent</source>
        <translation>Experte: Prozent</translation>
    </message>
    <message>
        <source>Best Wins</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>And the winners are:</source>
        <translation>Und die Sieger sind:</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between a winner&apos;s name and the share of the sets won: &quot;Ann with 45 %&quot;.</extracomment>
        <translation>mit</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>After the share of the sets won; a language that writes the sign otherwise may say so.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>I Don&apos;t Want To Be In The List</source>
        <translation>Ich will nicht in die Liste</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>NOBODY</source>
        <extracomment>The name in the Best Wins table of a level nobody has won yet. In capitals, as the player&apos;s name would be typed in the old game; only Windows-1252 letters (the scores file holds no others).</extracomment>
        <translation>NIEMAND</translation>
    </message>
    <message>
        <source>YOU</source>
        <extracomment>The name a new record holds until the player types one. In capitals; only Windows-1252 letters.</extracomment>
        <translation>DU</translation>
    </message>
</context>
<context>
    <name>BoardReading</name>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the board, a table of cards.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1, column %2: taken</source>
        <extracomment>A screen reader&apos;s name of a cell whose set has been taken.</extracomment>
        <translation>Zeile %1, Spalte %2: abgeräumt</translation>
    </message>
    <message>
        <source>row %1, column %2: face up: %3</source>
        <extracomment>A screen reader&apos;s name of a card turned face up; %3 is the face&apos;s name, such as &quot;green heart&quot;.</extracomment>
        <translation>Zeile %1, Spalte %2: aufgedeckt: %3</translation>
    </message>
    <message>
        <source>row %1, column %2: covered</source>
        <extracomment>A screen reader&apos;s name of a card face down on the board.</extracomment>
        <translation>Zeile %1, Spalte %2: verdeckt</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The news of a card just turned, by either player, spoken while the game goes on: %1 its row, %2 its column (the numbers alone, as the board&apos;s cells count them), %3 its face, such as &quot;green heart&quot;. Keep it as short as this: no words for row or column, and no punctuation, which a speech synthesizer turns into pauses.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessel, a card game of concentration for one player against the computer.</source>
        <translation>Tessel, ein Gedächtnisspiel mit Karten für einen Spieler gegen den Computer.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dashes.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>CustomBoardDialog</name>
    <message>
        <source>Custom Player Field</source>
        <translation>Eigenes Spielfeld</translation>
    </message>
    <message>
        <source>Number of Equals:</source>
        <extracomment>How many equal cards make a set.</extracomment>
        <translation>Karten je Satz:</translation>
    </message>
    <message>
        <source>Number of Couples:</source>
        <extracomment>How many different faces are dealt, one set of each.</extracomment>
        <translation>Anzahl der Sätze:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the Wayland socket path %1 is too long</source>
        <translation>der Pfad des Wayland-Sockets %1 ist zu lang</translation>
    </message>
    <message>
        <source>no socket can be made (%1)</source>
        <translation>es lässt sich kein Socket anlegen (%1)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1 (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>unter %1 antwortet kein Wayland-Compositor (%2)</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 closed the connection</source>
        <translation>der Wayland-Compositor unter %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within %2 s</source>
        <translation>der Wayland-Compositor unter %1 hat nicht binnen %2 s geantwortet</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is no open socket</source>
        <translation>WAYLAND_SOCKET (%1) ist kein offener Socket</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a display</source>
        <translation>„%1“ ist nicht der Name einer Anzeige</translation>
    </message>
    <message>
        <source>the X server at %1 cannot be reached or refused the connection</source>
        <translation>der X-Server unter %1 ist nicht erreichbar oder hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the X server at %1 closed the connection (error %2)</source>
        <translation>der X-Server unter %1 hat die Verbindung geschlossen (Fehler %2)</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is not a descriptor&apos;s number</source>
        <translation>WAYLAND_SOCKET (%1) ist keine Deskriptornummer</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland socket %1 would be</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt, wo der Wayland-Socket %1 läge</translation>
    </message>
    <message>
        <source>the Wayland compositor answers, but Qt&apos;s Wayland plugin is not installed (the package %1)</source>
        <translation>der Wayland-Compositor antwortet, aber Qts Wayland-Plugin ist nicht installiert (das Paket %1)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X server at %1 answers, but Qt&apos;s X11 plugin is not installed (the package %2)</source>
        <translation>der X-Server unter %1 antwortet, aber Qts X11-Plugin ist nicht installiert (das Paket %2)</translation>
    </message>
    <message>
        <source>%1 asks for %2, but %3</source>
        <extracomment>%1 is -platform or QT_QPA_PLATFORM, %2 what it names (such as xcb or wayland), %3 why that cannot open</extracomment>
        <translation>%1 verlangt %2, aber %3</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 why no Wayland compositor can be used, %2 why no X server can</extracomment>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no display opens, the first about one kind of display, the second about another</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>tessel: cannot open a display: %1</source>
        <translation>tessel: Es lässt sich keine Anzeige öffnen: %1</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>red circle</source>
        <extracomment>A card face&apos;s name: its colour and its symbol (each colour has its own fill, so the name needs no word for it). The adjective agrees with the symbol; the same words for the same colour and symbol everywhere.</extracomment>
        <translation>roter Kreis</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>blaues Quadrat</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>grünes Dreieck</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>gelbe Raute</translation>
    </message>
    <message>
        <source>magenta star</source>
        <translation>magenta Stern</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>rotes Herz</translation>
    </message>
    <message>
        <source>blue cross</source>
        <translation>blaues Kreuz</translation>
    </message>
    <message>
        <source>green crescent</source>
        <translation>grüner Halbmond</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>gelbes Kleeblatt</translation>
    </message>
    <message>
        <source>magenta bolt</source>
        <translation>magenta Blitz</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>roter Ring</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>blauer Kreis</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>grünes Quadrat</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gelbes Dreieck</translation>
    </message>
    <message>
        <source>magenta diamond</source>
        <translation>magenta Raute</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>roter Stern</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>blaues Herz</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>grünes Kreuz</translation>
    </message>
    <message>
        <source>yellow crescent</source>
        <translation>gelber Halbmond</translation>
    </message>
    <message>
        <source>magenta club</source>
        <translation>magenta Kleeblatt</translation>
    </message>
    <message>
        <source>red bolt</source>
        <translation>roter Blitz</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>blauer Ring</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>grüner Kreis</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>gelbes Quadrat</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>magenta Dreieck</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>rote Raute</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>blauer Stern</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>grünes Herz</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>gelbes Kreuz</translation>
    </message>
    <message>
        <source>magenta crescent</source>
        <translation>magenta Halbmond</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>rotes Kleeblatt</translation>
    </message>
    <message>
        <source>blue bolt</source>
        <translation>blauer Blitz</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>grüner Ring</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>gelber Kreis</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>magenta Quadrat</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>rotes Dreieck</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blaue Raute</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>grüner Stern</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>gelbes Herz</translation>
    </message>
    <message>
        <source>magenta cross</source>
        <translation>magenta Kreuz</translation>
    </message>
    <message>
        <source>red crescent</source>
        <translation>roter Halbmond</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>blaues Kleeblatt</translation>
    </message>
    <message>
        <source>green bolt</source>
        <translation>grüner Blitz</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>gelber Ring</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>magenta Kreis</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>rotes Quadrat</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>blaues Dreieck</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grüne Raute</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>gelber Stern</translation>
    </message>
    <message>
        <source>magenta heart</source>
        <translation>magenta Herz</translation>
    </message>
    <message>
        <source>red cross</source>
        <translation>rotes Kreuz</translation>
    </message>
    <message>
        <source>blue crescent</source>
        <translation>blauer Halbmond</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>grünes Kleeblatt</translation>
    </message>
    <message>
        <source>yellow bolt</source>
        <translation>gelber Blitz</translation>
    </message>
    <message>
        <source>magenta ring</source>
        <translation>magenta Ring</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>  Do you want to play again?!!</source>
        <translation>  Willst du noch einmal spielen?</translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the player.</extracomment>
        <translation>Dein Zug.</translation>
    </message>
    <message>
        <source>My turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the computer, which speaks of itself.</extracomment>
        <translation>Mein Zug.</translation>
    </message>
    <message numerus="yes">
        <source>You take a set: %1. You have %n set(s).</source>
        <extracomment>Told to a screen reader when the player takes a set; %1 is the face&apos;s name, such as &quot;green heart&quot;, %n the sets the player has now.</extracomment>
        <translation>
            <numerusform>Du räumst einen Satz ab: %1. Du hast %n Satz.</numerusform>
            <numerusform>Du räumst einen Satz ab: %1. Du hast %n Sätze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: you win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the player won: %n the player&apos;s sets, %1 the computer&apos;s.</extracomment>
        <translation>
            <numerusform>Spielende: Du gewinnst, %n Satz zu %1.</numerusform>
            <numerusform>Spielende: Du gewinnst, %n Sätze zu %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: I win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the computer won: %n its sets, %1 the player&apos;s.</extracomment>
        <translation>
            <numerusform>Spielende: Ich gewinne, %n Satz zu %1.</numerusform>
            <numerusform>Spielende: Ich gewinne, %n Sätze zu %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: a draw, %n set(s) each.</source>
        <extracomment>Told to a screen reader at the end of a drawn game: %n the sets each player took.</extracomment>
        <translation>
            <numerusform>Spielende: Unentschieden, je %n Satz.</numerusform>
            <numerusform>Spielende: Unentschieden, je %n Sätze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match Me: in the next game I keep %n card(s) in mind.</source>
        <extracomment>Told to a screen reader at the end of a Match Me game, after the result: %n the cards the computer keeps in mind in the next game.</extracomment>
        <translation>
            <numerusform>Auf Augenhöhe: Im nächsten Spiel merke ich mir %n Karte.</numerusform>
            <numerusform>Auf Augenhöhe: Im nächsten Spiel merke ich mir %n Karten.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Ben&amp;utzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Match Me</source>
        <extracomment>The level whose computer keeps as many cards in mind as makes the game close for the player.</extracomment>
        <translation>Auf Au&amp;genhöhe</translation>
    </message>
    <message>
        <source>%1, my set.</source>
        <extracomment>Told to a screen reader as the computer turns the card that makes its set: %1 is the card&apos;s row and column (&quot;3 5&quot;), its face having been told with the cards before it. Keep it short: it is spoken while the computer&apos;s turn goes on.</extracomment>
        <translation>%1, mein Satz.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To play Tessel:</source>
        <translation>So spielst du Tessel:</translation>
    </message>
    <message>
        <source>The Tessel game area consist of the playing field, two counters (one for you and the other for your PC) which count uncovered couples respectively. </source>
        <translation>Das Fenster von Tessel besteht aus dem Spielfeld und zwei Zählern (einer für dich, einer für den Computer), die jeweils die abgeräumten Sätze zählen.</translation>
    </message>
    <message>
        <source>To uncover a square, use the left mouse button to click it. An uncovered square covers by itself after a certain time (the Flip Time).</source>
        <translation>Um ein Feld aufzudecken, klickst du es mit der linken Maustaste an. Ein aufgedecktes Feld wird nach einer bestimmten Zeit (der Aufdeckzeit) von selbst wieder verdeckt.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The aim of the game is to uncover as much as many couples.</source>
        <translation>Ziel des Spiels ist es, so viele Sätze wie möglich abzuräumen.</translation>
    </message>
    <message>
        <source>On the Game menu, you can click:</source>
        <translation>Im Menü Spiel kannst du wählen:</translation>
    </message>
    <message>
        <source>New, to restart a game.                                                                            Flip Time, to select how long the Tessel square will remain uncovered. </source>
        <extracomment>Two items of the Game menu, each on a line of its own: the 76 blanks push the second onto the second line in English. Write a line break between the two sentences instead of the blanks.</extracomment>
        <translation>Neu, um ein neues Spiel zu beginnen.
Aufdeckzeit, um einzustellen, wie lange ein Feld aufgedeckt bleibt.</translation>
    </message>
    <message>
        <source>Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     Intermediate, to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of 5. Expert, to choose the expert modus with 8 equals, 50 couples and a PC Think Depth of 5.</source>
        <extracomment>Three items of the Game menu, each on a line of its own: write a line break between them (the five blanks and the label&apos;s width make the lines in English).</extracomment>
        <translation>Anfänger, für den Anfängermodus mit 2 Karten je Satz, 32 Sätzen und einer Denktiefe des Computers von 5.
Fortgeschritten, für den Fortgeschrittenenmodus mit 5 Karten je Satz, 45 Sätzen und einer Denktiefe des Computers von 5.
Experte, für den Expertenmodus mit 8 Karten je Satz, 50 Sätzen und einer Denktiefe des Computers von 5.</translation>
    </message>
    <message>
        <source>Custom, to create your own playing field with equals from 2 and 10, couples from 10 and 50 and PC Think Depth from 2 to maximum number of couples.</source>
        <translation>Benutzerdefiniert, um dein eigenes Spielfeld anzulegen: mit 2 bis 10 Karten je Satz, 10 bis 50 Sätzen und einer Denktiefe des Computers von 2 bis zur Anzahl der Sätze.</translation>
    </message>
    <message>
        <source>The PC Think Depth is number of moves the PC will remember.</source>
        <translation>Die Denktiefe des Computers ist die Zahl der Züge, die er sich merkt.</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>Playing fields bigger than the one of expert modus have to be played in display resolution modus at least of 800x600.</source>
        <translation>Spielfelder, die größer sind als das des Expertenmodus, brauchen eine Bildschirmauflösung von mindestens 800x600.</translation>
    </message>
    <message>
        <source>Help for Tessel</source>
        <translation>Hilfe zu Tessel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Playing with the keyboard:</source>
        <translation>Spielen mit der Tastatur:</translation>
    </message>
    <message>
        <source>The arrow keys move the focused cell on the board; Home and End go to the first and the last cell of its row, Page Up and Page Down to the first and the last cell of its column. Space or Enter turns the focused card, as a click on it would.</source>
        <translation>Die Pfeiltasten bewegen das markierte Feld über das Spielfeld; Pos1 und Ende springen zum ersten und zum letzten Feld seiner Zeile, Bild auf und Bild ab zum ersten und zum letzten Feld seiner Spalte. Leertaste oder Eingabetaste decken die markierte Karte auf, wie ein Klick darauf.</translation>
    </message>
    <message>
        <source>%1 starts a new game. %2 and %3 open the Game and Help menus; Escape closes Help and About.</source>
        <extracomment>%1 is the key of Game &gt; New (F2); %2 and %3 are the keys that open the Game and the Help menu (Alt+G and Alt+H in English), as this language&apos;s menu titles give them.</extracomment>
        <translation>%1 beginnt ein neues Spiel. %2 und %3 öffnen die Menüs Spiel und Hilfe; Esc schließt die Hilfe und das Fenster Über Tessel.</translation>
    </message>
    <message>
        <source>Keys pressed while cards are shown or the computer plays are handled when the game is ready, as clicks are.</source>
        <translation>Tasten, die du drückst, während Karten offen liegen oder der Computer spielt, wirken wie Klicks erst, sobald das Spiel bereit ist.</translation>
    </message>
    <message>
        <source>%1 says the score: your sets and mine.</source>
        <extracomment>%1 is the key (S) that has a screen reader say both counters, at any time.</extracomment>
        <translation>%1 sagt den Spielstand an: deine Sätze und meine.</translation>
    </message>
    <message>
        <source>Ctrl+plus and Ctrl+minus make the cards larger and smaller, Ctrl+0 gives them their actual size, and F11 shows the game full screen; %1 opens the View menu that holds them.</source>
        <extracomment>%1 opens the View menu (Alt+V in English), as this language&apos;s menu title gives it. The other keys are named in English key names: Ctrl is the key that the keyboards of this language call so.</extracomment>
        <translation>Strg+Plus und Strg+Minus machen die Karten größer und kleiner, Strg+0 zeigt sie in Originalgröße, und F11 zeigt das Spiel im Vollbild; %1 öffnet das Menü Ansicht, in dem diese Befehle stehen.</translation>
    </message>
</context>
<context>
    <name>MatchMeHistory</name>
    <message>
        <source>Match Me</source>
        <translation>Auf Augenhöhe</translation>
    </message>
    <message>
        <source>After each game you finish, I keep more cards in mind if you took more than half the sets, and fewer if you took less.</source>
        <translation>Nach jedem Spiel, das du zu Ende spielst, merke ich mir mehr Karten, wenn du mehr als die Hälfte der Sätze abgeräumt hast, und weniger, wenn es weniger waren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>In the next game I keep %n card(s) in mind.</source>
        <translation>
            <numerusform>Im nächsten Spiel merke ich mir %n Karte.</numerusform>
            <numerusform>Im nächsten Spiel merke ich mir %n Karten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have finished %n game(s) at Match Me.</source>
        <translation>
            <numerusform>Du hast %n Spiel auf Augenhöhe zu Ende gespielt.</numerusform>
            <numerusform>Du hast %n Spiele auf Augenhöhe zu Ende gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your best: you took more than half the sets when I kept %n card(s) in mind.</source>
        <translation>
            <numerusform>Dein Bestes: Du hast mehr als die Hälfte der Sätze abgeräumt, als ich mir %n Karte gemerkt habe.</numerusform>
            <numerusform>Dein Bestes: Du hast mehr als die Hälfte der Sätze abgeräumt, als ich mir %n Karten gemerkt habe.</numerusform>
        </translation>
    </message>
    <message>
        <source>At Match Me I first turn a card I do not remember, then the ones I remember of its face, as a careful player does, so keeping more in mind makes me a match for good players too; at the other levels I play only sets I remember whole.</source>
        <translation>Auf Augenhöhe decke ich zuerst eine Karte auf, die ich mir nicht gemerkt habe, dann die gemerkten Karten mit demselben Motiv, wie ein umsichtiger Spieler, sodass ich mit mehr Karten im Kopf auch guten Spielern gewachsen bin; auf den anderen Stufen spiele ich nur Sätze, die ich mir ganz gemerkt habe.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n game(s) against me before this version, when I played only sets I remembered whole, do not count here: you started again at %1 cards.</source>
        <translation>
            <numerusform>Dein %n Spiel gegen mich vor dieser Version, als ich nur ganz gemerkte Sätze spielte, zählt hier nicht: Du hast wieder bei %1 Karten angefangen.</numerusform>
            <numerusform>Deine %n Spiele gegen mich vor dieser Version, als ich nur ganz gemerkte Sätze spielte, zählen hier nicht: Du hast wieder bei %1 Karten angefangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have not yet taken more than half the sets at Match Me.</source>
        <translation>Auf Augenhöhe hast du noch nie mehr als die Hälfte der Sätze abgeräumt.</translation>
    </message>
</context>
<context>
    <name>OkCancelDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt&apos;s layout direction: LTR for a language written left to right, RTL for one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SetsCounter</name>
    <message numerus="yes">
        <source>You: %n set(s)</source>
        <extracomment>A screen reader&apos;s name of the player&apos;s counter: the caption &quot;You:&quot; and the sets taken.</extracomment>
        <translation>
            <numerusform>Du: %n Satz</numerusform>
            <numerusform>Du: %n Sätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Me: %n set(s)</source>
        <extracomment>A screen reader&apos;s name of the computer&apos;s counter: the caption &quot;Me:&quot; and the sets it took.</extracomment>
        <translation>
            <numerusform>Ich: %n Satz</numerusform>
            <numerusform>Ich: %n Sätze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tessel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tessel</source>
        <translation>Tessel</translation>
    </message>
    <message>
        <source>You:</source>
        <extracomment>The status row&apos;s caption of the player&apos;s counter; the computer speaks (&quot;Me:&quot;).</extracomment>
        <translation>Du:</translation>
    </message>
    <message>
        <source>Me:</source>
        <extracomment>The status row&apos;s caption of the computer&apos;s counter: the computer speaks of itself.</extracomment>
        <translation>Ich:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Flip Time</source>
        <translation>Auf&amp;deckzeit</translation>
    </message>
    <message>
        <source>Best &amp;Wins</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Tessel</source>
        <translation>Ü&amp;ber Tessel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Match Me &amp;History</source>
        <extracomment>Opens the window that says where you stand at Match Me.</extracomment>
        <translation>Auf Augenhöhe: &amp;Verlauf</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) in mind – Match Me</source>
        <extracomment>The window&apos;s title at Match Me: how many cards the computer keeps in mind in this game, then the level&apos;s name. Keep the number at the start: a narrow title bar cuts the end or the middle of a title.</extracomment>
        <translation>
            <numerusform>%n Karte im Kopf – Auf Augenhöhe</numerusform>
            <numerusform>%n Karten im Kopf – Auf Augenhöhe</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of the window&apos;s size: zoom and full screen.</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the cards larger.</extracomment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the cards smaller.</extracomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>The cards at the size the game first shows them.</extracomment>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <extracomment>A flip time of whole seconds on the Flip Time menu; %1 is the number with its access key (&amp;1), as the program writes it.</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1.%2 Sec</source>
        <extracomment>A flip time with a fraction on the Flip Time menu: %1 the whole seconds, %2 the fraction (0.75 is %1 = 0, %2 = 75), one of them with the access key (&amp;5), as the program writes them; write your language&apos;s decimal mark between them.</extracomment>
        <translation>%1,%2 Sek.</translation>
    </message>
</context>
<context>
    <name>ThinkDepthDialog</name>
    <message>
        <source>Dial PC Level</source>
        <translation>Denktiefe einstellen</translation>
    </message>
    <message>
        <source>PC Think Depth:</source>
        <extracomment>How many turns&apos; worth of cards the computer keeps in mind.</extracomment>
        <translation>Denktiefe des Computers:</translation>
    </message>
</context>
</TS>
