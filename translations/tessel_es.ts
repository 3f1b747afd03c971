<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tessel</source>
        <translation>Acerca de Tessel</translation>
    </message>
    <message>
        <source>Tessel icon</source>
        <translation>Icono de Tessel</translation>
    </message>
    <message>
        <source>Tessel
Version %1</source>
        <extracomment>The program&apos;s name and, on a line of its own, its version number (%1).</extracomment>
        <translation>Tessel
Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Game news</source>
        <extracomment>A screen reader&apos;s name of the place that tells the game&apos;s news: whose turn it is, the cards turned, the sets.</extracomment>
        <translation>Novedades de la partida</translation>
    </message>
</context>
<context>
    <name>BestWins</name>
    <message>
        <source>Beginners:</source>
        <translation>Principiante:</translation>
    </message>
    <message>
        <source>Beginners: percent</source>
        <translation>Principiante: porcentaje</translation>
    </message>
    <message>
        <source>Intermediate:</source>
        <translation>Intermedio:</translation>
    </message>
    <message>
        <source>Intermediate: percent</source>
        <translation>Intermedio: porcentaje</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Experto:</translation>
    </message>
    <message>
        <source>Expert: percent</source>
        <translation>Experto: porcentaje</translation>
    </message>
    <message>
        <source>Best Wins</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>And the winners are:</source>
        <translation>Y los ganadores son:</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between a winner&apos;s name and the share of the sets won: &quot;Ann with 45 %&quot;.</extracomment>
        <translation>con</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>After the share of the sets won; a language that writes the sign otherwise may say so.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>I Don&apos;t Want To Be In The List</source>
        <translation>No quiero estar en la lista</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar la lista</translation>
    </message>
    <message>
        <source>NOBODY</source>
        <extracomment>The name in the Best Wins table of a level nobody has won yet. In capitals, as the player&apos;s name would be typed in the old game; only Windows-1252 letters (the scores file holds no others).</extracomment>
        <translation>NADIE</translation>
    </message>
    <message>
        <source>YOU</source>
        <extracomment>The name a new record holds until the player types one. In capitals; only Windows-1252 letters.</extracomment>
        <translation>TÚ</translation>
    </message>
</context>
<context>
    <name>BoardReading</name>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the board, a table of cards.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>row %1, column %2: taken</source>
        <extracomment>A screen reader&apos;s name of a cell whose set has been taken.</extracomment>
        <translation>fila %1, columna %2: ganada</translation>
    </message>
    <message>
        <source>row %1, column %2: face up: %3</source>
        <extracomment>A screen reader&apos;s name of a card turned face up; %3 is the face&apos;s name, such as &quot;green heart&quot;.</extracomment>
        <translation>fila %1, columna %2: boca arriba: %3</translation>
    </message>
    <message>
        <source>row %1, column %2: covered</source>
        <extracomment>A screen reader&apos;s name of a card face down on the board.</extracomment>
        <translation>fila %1, columna %2: boca abajo</translation>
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
        <translation>Tessel, un juego de memoria con cartas para un jugador contra el ordenador.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dashes.</extracomment>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>CustomBoardDialog</name>
    <message>
        <source>Custom Player Field</source>
        <translation>Tablero personalizado</translation>
    </message>
    <message>
        <source>Number of Equals:</source>
        <extracomment>How many equal cards make a set.</extracomment>
        <translation>Cartas por grupo:</translation>
    </message>
    <message>
        <source>Number of Couples:</source>
        <extracomment>How many different faces are dealt, one set of each.</extracomment>
        <translation>Número de grupos:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the Wayland socket path %1 is too long</source>
        <translation>la ruta del socket de Wayland %1 es demasiado larga</translation>
    </message>
    <message>
        <source>no socket can be made (%1)</source>
        <translation>no se puede crear un socket (%1)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1 (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>ningún compositor de Wayland responde en %1 (%2)</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 closed the connection</source>
        <translation>el compositor de Wayland en %1 cerró la conexión</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within %2 s</source>
        <translation>el compositor de Wayland en %1 no respondió en %2 s</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is no open socket</source>
        <translation>WAYLAND_SOCKET (%1) no es un socket abierto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a display</source>
        <translation>«%1» no es el nombre de una pantalla</translation>
    </message>
    <message>
        <source>the X server at %1 cannot be reached or refused the connection</source>
        <translation>el servidor X en %1 no es accesible o rechazó la conexión</translation>
    </message>
    <message>
        <source>the X server at %1 closed the connection (error %2)</source>
        <translation>el servidor X en %1 cerró la conexión (error %2)</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is not a descriptor&apos;s number</source>
        <translation>WAYLAND_SOCKET (%1) no es un número de descriptor</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland socket %1 would be</source>
        <translation>XDG_RUNTIME_DIR, donde estaría el socket de Wayland %1, no está definida</translation>
    </message>
    <message>
        <source>the Wayland compositor answers, but Qt&apos;s Wayland plugin is not installed (the package %1)</source>
        <translation>el compositor de Wayland responde, pero el complemento de Wayland de Qt no está instalado (el paquete %1)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X server at %1 answers, but Qt&apos;s X11 plugin is not installed (the package %2)</source>
        <translation>el servidor X en %1 responde, pero el complemento X11 de Qt no está instalado (el paquete %2)</translation>
    </message>
    <message>
        <source>%1 asks for %2, but %3</source>
        <extracomment>%1 is -platform or QT_QPA_PLATFORM, %2 what it names (such as xcb or wayland), %3 why that cannot open</extracomment>
        <translation>%1 pide %2, pero %3</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>no está definida ni WAYLAND_DISPLAY ni DISPLAY</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 why no Wayland compositor can be used, %2 why no X server can</extracomment>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no display opens, the first about one kind of display, the second about another</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>tessel: cannot open a display: %1</source>
        <translation>tessel: no se puede abrir ninguna pantalla: %1</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>red circle</source>
        <extracomment>A card face&apos;s name: its colour and its symbol (each colour has its own fill, so the name needs no word for it). The adjective agrees with the symbol; the same words for the same colour and symbol everywhere.</extracomment>
        <translation>círculo rojo</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>cuadrado azul</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triángulo verde</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>rombo amarillo</translation>
    </message>
    <message>
        <source>magenta star</source>
        <translation>estrella fucsia</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>corazón rojo</translation>
    </message>
    <message>
        <source>blue cross</source>
        <translation>cruz azul</translation>
    </message>
    <message>
        <source>green crescent</source>
        <translation>media luna verde</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>trébol amarillo</translation>
    </message>
    <message>
        <source>magenta bolt</source>
        <translation>rayo fucsia</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anillo rojo</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>círculo azul</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>cuadrado verde</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triángulo amarillo</translation>
    </message>
    <message>
        <source>magenta diamond</source>
        <translation>rombo fucsia</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>estrella roja</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>corazón azul</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>yellow crescent</source>
        <translation>media luna amarilla</translation>
    </message>
    <message>
        <source>magenta club</source>
        <translation>trébol fucsia</translation>
    </message>
    <message>
        <source>red bolt</source>
        <translation>rayo rojo</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anillo azul</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>círculo verde</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>cuadrado amarillo</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>triángulo fucsia</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>rombo rojo</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>estrella azul</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>corazón verde</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>cruz amarilla</translation>
    </message>
    <message>
        <source>magenta crescent</source>
        <translation>media luna fucsia</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>trébol rojo</translation>
    </message>
    <message>
        <source>blue bolt</source>
        <translation>rayo azul</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anillo verde</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>círculo amarillo</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>cuadrado fucsia</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triángulo rojo</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>rombo azul</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>estrella verde</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>corazón amarillo</translation>
    </message>
    <message>
        <source>magenta cross</source>
        <translation>cruz fucsia</translation>
    </message>
    <message>
        <source>red crescent</source>
        <translation>media luna roja</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>trébol azul</translation>
    </message>
    <message>
        <source>green bolt</source>
        <translation>rayo verde</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anillo amarillo</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>círculo fucsia</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>cuadrado rojo</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>triángulo azul</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>rombo verde</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrella amarilla</translation>
    </message>
    <message>
        <source>magenta heart</source>
        <translation>corazón fucsia</translation>
    </message>
    <message>
        <source>red cross</source>
        <translation>cruz roja</translation>
    </message>
    <message>
        <source>blue crescent</source>
        <translation>media luna azul</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trébol verde</translation>
    </message>
    <message>
        <source>yellow bolt</source>
        <translation>rayo amarillo</translation>
    </message>
    <message>
        <source>magenta ring</source>
        <translation>anillo fucsia</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>  Do you want to play again?!!</source>
        <translation>¡¿Quieres volver a jugar?!</translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the player.</extracomment>
        <translation>Tu turno.</translation>
    </message>
    <message>
        <source>My turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the computer, which speaks of itself.</extracomment>
        <translation>Mi turno.</translation>
    </message>
    <message numerus="yes">
        <source>You take a set: %1. You have %n set(s).</source>
        <extracomment>Told to a screen reader when the player takes a set; %1 is the face&apos;s name, such as &quot;green heart&quot;, %n the sets the player has now.</extracomment>
        <translation>
            <numerusform>Ganas un grupo: %1. Tienes %n grupo.</numerusform>
            <numerusform>Ganas un grupo: %1. Tienes %n grupos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: you win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the player won: %n the player&apos;s sets, %1 the computer&apos;s.</extracomment>
        <translation>
            <numerusform>Fin de la partida: ganas, %n grupo a %1.</numerusform>
            <numerusform>Fin de la partida: ganas, %n grupos a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: I win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the computer won: %n its sets, %1 the player&apos;s.</extracomment>
        <translation>
            <numerusform>Fin de la partida: gano yo, %n grupo a %1.</numerusform>
            <numerusform>Fin de la partida: gano yo, %n grupos a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: a draw, %n set(s) each.</source>
        <extracomment>Told to a screen reader at the end of a drawn game: %n the sets each player took.</extracomment>
        <translation>
            <numerusform>Fin de la partida: empate, %n grupo cada uno.</numerusform>
            <numerusform>Fin de la partida: empate, %n grupos cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match Me: in the next game I keep %n card(s) in mind.</source>
        <extracomment>Told to a screen reader at the end of a Match Me game, after the result: %n the cards the computer keeps in mind in the next game.</extracomment>
        <translation>
            <numerusform>A tu medida: en la próxima partida recordaré %n carta.</numerusform>
            <numerusform>A tu medida: en la próxima partida recordaré %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Per&amp;sonalizado</translation>
    </message>
    <message>
        <source>&amp;Match Me</source>
        <extracomment>The level whose computer keeps as many cards in mind as makes the game close for the player.</extracomment>
        <translation>A tu me&amp;dida</translation>
    </message>
    <message>
        <source>%1, my set.</source>
        <extracomment>Told to a screen reader as the computer turns the card that makes its set: %1 is the card&apos;s row and column (&quot;3 5&quot;), its face having been told with the cards before it. Keep it short: it is spoken while the computer&apos;s turn goes on.</extracomment>
        <translation>%1, mi grupo.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To play Tessel:</source>
        <translation>Para jugar a Tessel:</translation>
    </message>
    <message>
        <source>The Tessel game area consist of the playing field, two counters (one for you and the other for your PC) which count uncovered couples respectively. </source>
        <translation>La ventana de Tessel consta del tablero y de dos contadores (uno para ti y otro para el ordenador), que cuentan cada uno los grupos ganados.</translation>
    </message>
    <message>
        <source>To uncover a square, use the left mouse button to click it. An uncovered square covers by itself after a certain time (the Flip Time).</source>
        <translation>Para dar la vuelta a una casilla, haz clic en ella con el botón izquierdo del ratón. Una casilla boca arriba se vuelve a tapar sola al cabo de un tiempo (el tiempo boca arriba).</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The aim of the game is to uncover as much as many couples.</source>
        <translation>El objetivo del juego es ganar tantos grupos como puedas.</translation>
    </message>
    <message>
        <source>On the Game menu, you can click:</source>
        <translation>En el menú Juego puedes elegir:</translation>
    </message>
    <message>
        <source>New, to restart a game.                                                                            Flip Time, to select how long the Tessel square will remain uncovered. </source>
        <extracomment>Two items of the Game menu, each on a line of its own: the 76 blanks push the second onto the second line in English. Write a line break between the two sentences instead of the blanks.</extracomment>
        <translation>Nueva partida, para empezar otra partida.
Tiempo boca arriba, para elegir cuánto tiempo queda boca arriba una casilla.</translation>
    </message>
    <message>
        <source>Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     Intermediate, to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of 5. Expert, to choose the expert modus with 8 equals, 50 couples and a PC Think Depth of 5.</source>
        <extracomment>Three items of the Game menu, each on a line of its own: write a line break between them (the five blanks and the label&apos;s width make the lines in English).</extracomment>
        <translation>Principiante, para el modo principiante con 2 cartas por grupo, 32 grupos y una profundidad de reflexión del ordenador de 5.
Intermedio, para el modo intermedio con 5 cartas por grupo, 45 grupos y una profundidad de reflexión del ordenador de 5.
Experto, para el modo experto con 8 cartas por grupo, 50 grupos y una profundidad de reflexión del ordenador de 5.</translation>
    </message>
    <message>
        <source>Custom, to create your own playing field with equals from 2 and 10, couples from 10 and 50 and PC Think Depth from 2 to maximum number of couples.</source>
        <translation>Personalizado, para crear tu propio tablero con entre 2 y 10 cartas por grupo, entre 10 y 50 grupos y una profundidad de reflexión del ordenador de 2 hasta el número de grupos.</translation>
    </message>
    <message>
        <source>The PC Think Depth is number of moves the PC will remember.</source>
        <translation>La profundidad de reflexión del ordenador es el número de jugadas que recuerda.</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>Playing fields bigger than the one of expert modus have to be played in display resolution modus at least of 800x600.</source>
        <translation>Los tableros mayores que el del modo experto necesitan una resolución de pantalla de al menos 800x600.</translation>
    </message>
    <message>
        <source>Help for Tessel</source>
        <translation>Ayuda de Tessel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Playing with the keyboard:</source>
        <translation>Jugar con el teclado:</translation>
    </message>
    <message>
        <source>The arrow keys move the focused cell on the board; Home and End go to the first and the last cell of its row, Page Up and Page Down to the first and the last cell of its column. Space or Enter turns the focused card, as a click on it would.</source>
        <translation>Las teclas de flecha mueven la casilla marcada por el tablero; Inicio y Fin van a la primera y a la última casilla de su fila, Re Pág y Av Pág a la primera y a la última casilla de su columna. Espacio o Intro dan la vuelta a la carta marcada, como un clic sobre ella.</translation>
    </message>
    <message>
        <source>%1 starts a new game. %2 and %3 open the Game and Help menus; Escape closes Help and About.</source>
        <extracomment>%1 is the key of Game &gt; New (F2); %2 and %3 are the keys that open the Game and the Help menu (Alt+G and Alt+H in English), as this language&apos;s menu titles give them.</extracomment>
        <translation>%1 empieza una partida nueva. %2 y %3 abren los menús Juego y Ayuda; Esc cierra la ayuda y la ventana Acerca de.</translation>
    </message>
    <message>
        <source>Keys pressed while cards are shown or the computer plays are handled when the game is ready, as clicks are.</source>
        <translation>Las teclas que pulses mientras se muestran cartas o juega el ordenador se atienden en cuanto el juego esté listo, igual que los clics.</translation>
    </message>
    <message>
        <source>%1 says the score: your sets and mine.</source>
        <extracomment>%1 is the key (S) that has a screen reader say both counters, at any time.</extracomment>
        <translation>%1 anuncia el marcador: tus grupos y los míos.</translation>
    </message>
    <message>
        <source>Ctrl+plus and Ctrl+minus make the cards larger and smaller, Ctrl+0 gives them their actual size, and F11 shows the game full screen; %1 opens the View menu that holds them.</source>
        <extracomment>%1 opens the View menu (Alt+V in English), as this language&apos;s menu title gives it. The other keys are named in English key names: Ctrl is the key that the keyboards of this language call so.</extracomment>
        <translation>Ctrl+más y Ctrl+menos agrandan y reducen las cartas, Ctrl+0 les devuelve su tamaño real y F11 muestra el juego a pantalla completa; %1 abre el menú Ver, que reúne estas órdenes.</translation>
    </message>
</context>
<context>
    <name>MatchMeHistory</name>
    <message>
        <source>Match Me</source>
        <translation>A tu medida</translation>
    </message>
    <message>
        <source>After each game you finish, I keep more cards in mind if you took more than half the sets, and fewer if you took less.</source>
        <translation>Después de cada partida que terminas, recuerdo más cartas si ganaste más de la mitad de los grupos, y menos si ganaste menos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>In the next game I keep %n card(s) in mind.</source>
        <translation>
            <numerusform>En la próxima partida recuerdo %n carta.</numerusform>
            <numerusform>En la próxima partida recuerdo %n cartas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have finished %n game(s) at Match Me.</source>
        <translation>
            <numerusform>Has terminado %n partida en el modo A tu medida.</numerusform>
            <numerusform>Has terminado %n partidas en el modo A tu medida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your best: you took more than half the sets when I kept %n card(s) in mind.</source>
        <translation>
            <numerusform>Tu mejor marca: ganaste más de la mitad de los grupos cuando yo recordaba %n carta.</numerusform>
            <numerusform>Tu mejor marca: ganaste más de la mitad de los grupos cuando yo recordaba %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>At Match Me I first turn a card I do not remember, then the ones I remember of its face, as a careful player does, so keeping more in mind makes me a match for good players too; at the other levels I play only sets I remember whole.</source>
        <translation>A tu medida doy la vuelta primero a una carta que no recuerdo y luego a las que recuerdo de su misma figura, como haría un jugador cuidadoso, así que con más cartas en la memoria también estoy a la altura de los buenos jugadores; en los demás niveles solo juego los grupos que recuerdo enteros.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n game(s) against me before this version, when I played only sets I remembered whole, do not count here: you started again at %1 cards.</source>
        <translation>
            <numerusform>Tu %n partida contra mí antes de esta versión, cuando solo jugaba los grupos que recordaba enteros, no cuenta aquí: has vuelto a empezar con %1 cartas.</numerusform>
            <numerusform>Tus %n partidas contra mí antes de esta versión, cuando solo jugaba los grupos que recordaba enteros, no cuentan aquí: has vuelto a empezar con %1 cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have not yet taken more than half the sets at Match Me.</source>
        <translation>Todavía no has ganado más de la mitad de los grupos en el modo A tu medida.</translation>
    </message>
</context>
<context>
    <name>OkCancelDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
            <numerusform>Tú: %n grupo</numerusform>
            <numerusform>Tú: %n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Me: %n set(s)</source>
        <extracomment>A screen reader&apos;s name of the computer&apos;s counter: the caption &quot;Me:&quot; and the sets it took.</extracomment>
        <translation>
            <numerusform>Yo: %n grupo</numerusform>
            <numerusform>Yo: %n grupos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tessel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Tessel</source>
        <translation>Tessel</translation>
    </message>
    <message>
        <source>You:</source>
        <extracomment>The status row&apos;s caption of the player&apos;s counter; the computer speaks (&quot;Me:&quot;).</extracomment>
        <translation>Tú:</translation>
    </message>
    <message>
        <source>Me:</source>
        <extracomment>The status row&apos;s caption of the computer&apos;s counter: the computer speaks of itself.</extracomment>
        <translation>Yo:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Flip Time</source>
        <translation>&amp;Tiempo boca arriba</translation>
    </message>
    <message>
        <source>Best &amp;Wins</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;alir</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Tessel</source>
        <translation>&amp;Acerca de Tessel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Match Me &amp;History</source>
        <extracomment>Opens the window that says where you stand at Match Me.</extracomment>
        <translation>A tu medida: &amp;historial</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) in mind – Match Me</source>
        <extracomment>The window&apos;s title at Match Me: how many cards the computer keeps in mind in this game, then the level&apos;s name. Keep the number at the start: a narrow title bar cuts the end or the middle of a title.</extracomment>
        <translation>
            <numerusform>%n carta en mente – A tu medida</numerusform>
            <numerusform>%n cartas en mente – A tu medida</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of the window&apos;s size: zoom and full screen.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the cards larger.</extracomment>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the cards smaller.</extracomment>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>The cards at the size the game first shows them.</extracomment>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <extracomment>A flip time of whole seconds on the Flip Time menu; %1 is the number with its access key (&amp;1), as the program writes it.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1.%2 Sec</source>
        <extracomment>A flip time with a fraction on the Flip Time menu: %1 the whole seconds, %2 the fraction (0.75 is %1 = 0, %2 = 75), one of them with the access key (&amp;5), as the program writes them; write your language&apos;s decimal mark between them.</extracomment>
        <translation>%1,%2 s</translation>
    </message>
</context>
<context>
    <name>ThinkDepthDialog</name>
    <message>
        <source>Dial PC Level</source>
        <translation>Reflexión del ordenador</translation>
    </message>
    <message>
        <source>PC Think Depth:</source>
        <extracomment>How many turns&apos; worth of cards the computer keeps in mind.</extracomment>
        <translation>Profundidad de reflexión:</translation>
    </message>
</context>
</TS>
