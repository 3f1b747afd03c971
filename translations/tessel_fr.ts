<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tessel</source>
        <translation>À propos de Tessel</translation>
    </message>
    <message>
        <source>Tessel icon</source>
        <translation>Icône de Tessel</translation>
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
        <translation>Nouvelles de la partie</translation>
    </message>
</context>
<context>
    <name>BestWins</name>
    <message>
        <source>Beginners:</source>
        <translation>Débutant&#xa0;:</translation>
    </message>
    <message>
        <source>Beginners: percent</source>
        <translation>Débutant&#xa0;: pourcentage</translation>
    </message>
    <message>
        <source>Intermediate:</source>
        <translation>Intermédiaire&#xa0;:</translation>
    </message>
    <message>
        <source>Intermediate: percent</source>
        <translation>Intermédiaire&#xa0;: pourcentage</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Expert&#xa0;:</translation>
    </message>
    <message>
        <source>Expert: percent</source>
        <translation>Expert&#xa0;: pourcentage</translation>
    </message>
    <message>
        <source>Best Wins</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>And the winners are:</source>
        <translation>Et les gagnants sont&#xa0;:</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between a winner&apos;s name and the share of the sets won: &quot;Ann with 45 %&quot;.</extracomment>
        <translation>avec</translation>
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
        <translation>Je ne veux pas être dans la liste</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>NOBODY</source>
        <extracomment>The name in the Best Wins table of a level nobody has won yet. In capitals, as the player&apos;s name would be typed in the old game; only Windows-1252 letters (the scores file holds no others).</extracomment>
        <translation>PERSONNE</translation>
    </message>
    <message>
        <source>YOU</source>
        <extracomment>The name a new record holds until the player types one. In capitals; only Windows-1252 letters.</extracomment>
        <translation>VOUS</translation>
    </message>
</context>
<context>
    <name>BoardReading</name>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the board, a table of cards.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1, column %2: taken</source>
        <extracomment>A screen reader&apos;s name of a cell whose set has been taken.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: prise</translation>
    </message>
    <message>
        <source>row %1, column %2: face up: %3</source>
        <extracomment>A screen reader&apos;s name of a card turned face up; %3 is the face&apos;s name, such as &quot;green heart&quot;.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: retournée&#xa0;: %3</translation>
    </message>
    <message>
        <source>row %1, column %2: covered</source>
        <extracomment>A screen reader&apos;s name of a card face down on the board.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: face cachée</translation>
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
        <translation>Tessel, un jeu de mémoire pour un joueur contre l’ordinateur.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dashes.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CustomBoardDialog</name>
    <message>
        <source>Custom Player Field</source>
        <translation>Plateau personnalisé</translation>
    </message>
    <message>
        <source>Number of Equals:</source>
        <extracomment>How many equal cards make a set.</extracomment>
        <translation>Cartes par série&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Couples:</source>
        <extracomment>How many different faces are dealt, one set of each.</extracomment>
        <translation>Nombre de séries&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>the Wayland socket path %1 is too long</source>
        <translation>le chemin du socket Wayland %1 est trop long</translation>
    </message>
    <message>
        <source>no socket can be made (%1)</source>
        <translation>impossible de créer un socket (%1)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1 (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>aucun compositeur Wayland ne répond à %1 (%2)</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 closed the connection</source>
        <translation>le compositeur Wayland à %1 a fermé la connexion</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 did not answer within %2 s</source>
        <translation>le compositeur Wayland à %1 n’a pas répondu en %2&#xa0;s</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is no open socket</source>
        <translation>WAYLAND_SOCKET (%1) n’est pas un socket ouvert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a display</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas le nom d’un affichage</translation>
    </message>
    <message>
        <source>the X server at %1 cannot be reached or refused the connection</source>
        <translation>le serveur X à %1 est injoignable ou a refusé la connexion</translation>
    </message>
    <message>
        <source>the X server at %1 closed the connection (error %2)</source>
        <translation>le serveur X à %1 a fermé la connexion (erreur %2)</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET (%1) is not a descriptor&apos;s number</source>
        <translation>WAYLAND_SOCKET (%1) n’est pas un numéro de descripteur</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland socket %1 would be</source>
        <translation>XDG_RUNTIME_DIR, où se trouverait le socket Wayland %1, n’est pas défini</translation>
    </message>
    <message>
        <source>the Wayland compositor answers, but Qt&apos;s Wayland plugin is not installed (the package %1)</source>
        <translation>le compositeur Wayland répond, mais le module Wayland de Qt n’est pas installé (le paquet %1)</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the X server at %1 answers, but Qt&apos;s X11 plugin is not installed (the package %2)</source>
        <translation>le serveur X à %1 répond, mais le module X11 de Qt n’est pas installé (le paquet %2)</translation>
    </message>
    <message>
        <source>%1 asks for %2, but %3</source>
        <extracomment>%1 is -platform or QT_QPA_PLATFORM, %2 what it names (such as xcb or wayland), %3 why that cannot open</extracomment>
        <translation>%1 demande %2, mais %3</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>ni WAYLAND_DISPLAY ni DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1 why no Wayland compositor can be used, %2 why no X server can</extracomment>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two reasons why no display opens, the first about one kind of display, the second about another</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>tessel: cannot open a display: %1</source>
        <translation>tessel: impossible d’ouvrir un affichage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>red circle</source>
        <extracomment>A card face&apos;s name: its colour and its symbol (each colour has its own fill, so the name needs no word for it). The adjective agrees with the symbol; the same words for the same colour and symbol everywhere.</extracomment>
        <translation>cercle rouge</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>carré bleu</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triangle vert</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>losange jaune</translation>
    </message>
    <message>
        <source>magenta star</source>
        <translation>étoile magenta</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>cœur rouge</translation>
    </message>
    <message>
        <source>blue cross</source>
        <translation>croix bleue</translation>
    </message>
    <message>
        <source>green crescent</source>
        <translation>croissant vert</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>trèfle jaune</translation>
    </message>
    <message>
        <source>magenta bolt</source>
        <translation>éclair magenta</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anneau rouge</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>cercle bleu</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>carré vert</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangle jaune</translation>
    </message>
    <message>
        <source>magenta diamond</source>
        <translation>losange magenta</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>étoile rouge</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>cœur bleu</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croix verte</translation>
    </message>
    <message>
        <source>yellow crescent</source>
        <translation>croissant jaune</translation>
    </message>
    <message>
        <source>magenta club</source>
        <translation>trèfle magenta</translation>
    </message>
    <message>
        <source>red bolt</source>
        <translation>éclair rouge</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anneau bleu</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>cercle vert</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>carré jaune</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>triangle magenta</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>losange rouge</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>étoile bleue</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>cœur vert</translation>
    </message>
    <message>
        <source>yellow cross</source>
        <translation>croix jaune</translation>
    </message>
    <message>
        <source>magenta crescent</source>
        <translation>croissant magenta</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>trèfle rouge</translation>
    </message>
    <message>
        <source>blue bolt</source>
        <translation>éclair bleu</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anneau vert</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>cercle jaune</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>carré magenta</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triangle rouge</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>losange bleu</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>étoile verte</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>cœur jaune</translation>
    </message>
    <message>
        <source>magenta cross</source>
        <translation>croix magenta</translation>
    </message>
    <message>
        <source>red crescent</source>
        <translation>croissant rouge</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>trèfle bleu</translation>
    </message>
    <message>
        <source>green bolt</source>
        <translation>éclair vert</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anneau jaune</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>cercle magenta</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>carré rouge</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>triangle bleu</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>losange vert</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>étoile jaune</translation>
    </message>
    <message>
        <source>magenta heart</source>
        <translation>cœur magenta</translation>
    </message>
    <message>
        <source>red cross</source>
        <translation>croix rouge</translation>
    </message>
    <message>
        <source>blue crescent</source>
        <translation>croissant bleu</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trèfle vert</translation>
    </message>
    <message>
        <source>yellow bolt</source>
        <translation>éclair jaune</translation>
    </message>
    <message>
        <source>magenta ring</source>
        <translation>anneau magenta</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>  Do you want to play again?!!</source>
        <translation>  Voulez-vous rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>End of Game</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the player.</extracomment>
        <translation>À vous.</translation>
    </message>
    <message>
        <source>My turn.</source>
        <extracomment>Told to a screen reader when the turn passes to the computer, which speaks of itself.</extracomment>
        <translation>À moi.</translation>
    </message>
    <message numerus="yes">
        <source>You take a set: %1. You have %n set(s).</source>
        <extracomment>Told to a screen reader when the player takes a set; %1 is the face&apos;s name, such as &quot;green heart&quot;, %n the sets the player has now.</extracomment>
        <translation>
            <numerusform>Vous prenez une série&#xa0;: %1. Vous avez %n série.</numerusform>
            <numerusform>Vous prenez une série&#xa0;: %1. Vous avez %n séries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: you win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the player won: %n the player&apos;s sets, %1 the computer&apos;s.</extracomment>
        <translation>
            <numerusform>Fin de la partie&#xa0;: vous gagnez, %n série à %1.</numerusform>
            <numerusform>Fin de la partie&#xa0;: vous gagnez, %n séries à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: I win, %n set(s) to %1.</source>
        <extracomment>Told to a screen reader at the end of a game the computer won: %n its sets, %1 the player&apos;s.</extracomment>
        <translation>
            <numerusform>Fin de la partie&#xa0;: je gagne, %n série à %1.</numerusform>
            <numerusform>Fin de la partie&#xa0;: je gagne, %n séries à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: a draw, %n set(s) each.</source>
        <extracomment>Told to a screen reader at the end of a drawn game: %n the sets each player took.</extracomment>
        <translation>
            <numerusform>Fin de la partie&#xa0;: égalité, %n série chacun.</numerusform>
            <numerusform>Fin de la partie&#xa0;: égalité, %n séries chacun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match Me: in the next game I keep %n card(s) in mind.</source>
        <extracomment>Told to a screen reader at the end of a Match Me game, after the result: %n the cards the computer keeps in mind in the next game.</extracomment>
        <translation>
            <numerusform>À votre mesure&#xa0;: dans la prochaine partie, je garde %n carte en tête.</numerusform>
            <numerusform>À votre mesure&#xa0;: dans la prochaine partie, je garde %n cartes en tête.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Match Me</source>
        <extracomment>The level whose computer keeps as many cards in mind as makes the game close for the player.</extracomment>
        <translation>À &amp;votre mesure</translation>
    </message>
    <message>
        <source>%1, my set.</source>
        <extracomment>Told to a screen reader as the computer turns the card that makes its set: %1 is the card&apos;s row and column (&quot;3 5&quot;), its face having been told with the cards before it. Keep it short: it is spoken while the computer&apos;s turn goes on.</extracomment>
        <translation>%1, ma série.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To play Tessel:</source>
        <translation>Pour jouer à Tessel&#xa0;:</translation>
    </message>
    <message>
        <source>The Tessel game area consist of the playing field, two counters (one for you and the other for your PC) which count uncovered couples respectively. </source>
        <translation>La fenêtre de Tessel comprend le plateau de jeu et deux compteurs (l’un pour vous, l’autre pour l’ordinateur), qui comptent chacun les séries prises.</translation>
    </message>
    <message>
        <source>To uncover a square, use the left mouse button to click it. An uncovered square covers by itself after a certain time (the Flip Time).</source>
        <translation>Pour retourner une case, cliquez dessus avec le bouton gauche de la souris. Une case retournée se recouvre d’elle-même après un certain temps (le temps d’affichage).</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>The aim of the game is to uncover as much as many couples.</source>
        <translation>Le but du jeu est de prendre le plus de séries possible.</translation>
    </message>
    <message>
        <source>On the Game menu, you can click:</source>
        <translation>Dans le menu Jeu, vous pouvez choisir&#xa0;:</translation>
    </message>
    <message>
        <source>New, to restart a game.                                                                            Flip Time, to select how long the Tessel square will remain uncovered. </source>
        <extracomment>Two items of the Game menu, each on a line of its own: the 76 blanks push the second onto the second line in English. Write a line break between the two sentences instead of the blanks.</extracomment>
        <translation>Nouvelle partie, pour recommencer une partie.
Temps d’affichage, pour choisir combien de temps une case reste retournée.</translation>
    </message>
    <message>
        <source>Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     Intermediate, to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of 5. Expert, to choose the expert modus with 8 equals, 50 couples and a PC Think Depth of 5.</source>
        <extracomment>Three items of the Game menu, each on a line of its own: write a line break between them (the five blanks and the label&apos;s width make the lines in English).</extracomment>
        <translation>Débutant, pour le mode débutant avec 2 cartes par série, 32 séries et une profondeur de réflexion de l’ordinateur de 5.
Intermédiaire, pour le mode intermédiaire avec 5 cartes par série, 45 séries et une profondeur de réflexion de l’ordinateur de 5.
Expert, pour le mode expert avec 8 cartes par série, 50 séries et une profondeur de réflexion de l’ordinateur de 5.</translation>
    </message>
    <message>
        <source>Custom, to create your own playing field with equals from 2 and 10, couples from 10 and 50 and PC Think Depth from 2 to maximum number of couples.</source>
        <translation>Personnalisé, pour créer votre propre plateau avec de 2 à 10 cartes par série, de 10 à 50 séries et une profondeur de réflexion de l’ordinateur de 2 jusqu’au nombre de séries.</translation>
    </message>
    <message>
        <source>The PC Think Depth is number of moves the PC will remember.</source>
        <translation>La profondeur de réflexion de l’ordinateur est le nombre de coups dont il se souvient.</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>REMARQUE</translation>
    </message>
    <message>
        <source>Playing fields bigger than the one of expert modus have to be played in display resolution modus at least of 800x600.</source>
        <translation>Les plateaux plus grands que celui du mode expert demandent une résolution d’écran d’au moins 800x600.</translation>
    </message>
    <message>
        <source>Help for Tessel</source>
        <translation>Aide de Tessel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Playing with the keyboard:</source>
        <translation>Jouer au clavier&#xa0;:</translation>
    </message>
    <message>
        <source>The arrow keys move the focused cell on the board; Home and End go to the first and the last cell of its row, Page Up and Page Down to the first and the last cell of its column. Space or Enter turns the focused card, as a click on it would.</source>
        <translation>Les touches fléchées déplacent la case sélectionnée sur le plateau&#xa0;; Début et Fin mènent à la première et à la dernière case de sa ligne, Page précédente et Page suivante à la première et à la dernière case de sa colonne. Espace ou Entrée retourne la carte sélectionnée, comme un clic dessus.</translation>
    </message>
    <message>
        <source>%1 starts a new game. %2 and %3 open the Game and Help menus; Escape closes Help and About.</source>
        <extracomment>%1 is the key of Game &gt; New (F2); %2 and %3 are the keys that open the Game and the Help menu (Alt+G and Alt+H in English), as this language&apos;s menu titles give them.</extracomment>
        <translation>%1 commence une nouvelle partie. %2 et %3 ouvrent les menus Jeu et Aide&#xa0;; Échap ferme l’aide et la fenêtre À propos.</translation>
    </message>
    <message>
        <source>Keys pressed while cards are shown or the computer plays are handled when the game is ready, as clicks are.</source>
        <translation>Les touches pressées pendant que des cartes sont montrées ou que l’ordinateur joue sont prises en compte dès que le jeu est prêt, comme les clics.</translation>
    </message>
    <message>
        <source>Ctrl+plus and Ctrl+minus make the cards larger and smaller, Ctrl+0 gives them their actual size, and F11 shows the game full screen; %1 opens the View menu that holds them.</source>
        <extracomment>%1 opens the View menu (Alt+V in English), as this language&apos;s menu title gives it. The other keys are named in English key names: Ctrl is the key that the keyboards of this language call so.</extracomment>
        <translation>Ctrl+plus et Ctrl+moins agrandissent et réduisent les cartes, Ctrl+0 leur rend leur taille réelle, et F11 affiche le jeu en plein écran ; %1 ouvre le menu Affichage qui réunit ces commandes.</translation>
    </message>
    <message>
        <source>%1 says the score: your sets and mine.</source>
        <extracomment>%1 is the key (S) that has a screen reader say both counters, at any time.</extracomment>
        <translation>%1 annonce le score&#xa0;: vos séries et les miennes.</translation>
    </message>
</context>
<context>
    <name>MatchMeHistory</name>
    <message>
        <source>Match Me</source>
        <translation>À votre mesure</translation>
    </message>
    <message>
        <source>After each game you finish, I keep more cards in mind if you took more than half the sets, and fewer if you took less.</source>
        <translation>Après chaque partie que vous terminez, je garde plus de cartes en tête si vous avez pris plus de la moitié des séries, et moins si vous en avez pris moins.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>In the next game I keep %n card(s) in mind.</source>
        <translation>
            <numerusform>Dans la prochaine partie, je garde %n carte en tête.</numerusform>
            <numerusform>Dans la prochaine partie, je garde %n cartes en tête.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have finished %n game(s) at Match Me.</source>
        <translation>
            <numerusform>Vous avez terminé %n partie en mode À votre mesure.</numerusform>
            <numerusform>Vous avez terminé %n parties en mode À votre mesure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your best: you took more than half the sets when I kept %n card(s) in mind.</source>
        <translation>
            <numerusform>Votre meilleur résultat&#xa0;: vous avez pris plus de la moitié des séries quand je gardais %n carte en tête.</numerusform>
            <numerusform>Votre meilleur résultat&#xa0;: vous avez pris plus de la moitié des séries quand je gardais %n cartes en tête.</numerusform>
        </translation>
    </message>
    <message>
        <source>At Match Me I first turn a card I do not remember, then the ones I remember of its face, as a careful player does, so keeping more in mind makes me a match for good players too; at the other levels I play only sets I remember whole.</source>
        <translation>À votre mesure, je retourne d’abord une carte que je n’ai pas en tête, puis celles du même motif que j’ai en tête, comme le ferait un joueur attentif&#xa0;: avec plus de cartes en tête, je tiens tête aux bons joueurs aussi&#xa0;; aux autres niveaux, je ne joue que les séries que j’ai entièrement en tête.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n game(s) against me before this version, when I played only sets I remembered whole, do not count here: you started again at %1 cards.</source>
        <translation>
            <numerusform>Votre %n partie contre moi avant cette version, quand je ne jouais que les séries que j’avais entièrement en tête, ne compte pas ici&#xa0;: vous avez recommencé à %1 cartes.</numerusform>
            <numerusform>Vos %n parties contre moi avant cette version, quand je ne jouais que les séries que j’avais entièrement en tête, ne comptent pas ici&#xa0;: vous avez recommencé à %1 cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have not yet taken more than half the sets at Match Me.</source>
        <translation>Vous n’avez encore jamais pris plus de la moitié des séries en mode À votre mesure.</translation>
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
        <translation>&amp;Annuler</translation>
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
            <numerusform>Vous&#xa0;: %n série</numerusform>
            <numerusform>Vous&#xa0;: %n séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Me: %n set(s)</source>
        <extracomment>A screen reader&apos;s name of the computer&apos;s counter: the caption &quot;Me:&quot; and the sets it took.</extracomment>
        <translation>
            <numerusform>Moi&#xa0;: %n série</numerusform>
            <numerusform>Moi&#xa0;: %n séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tessel</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tessel</source>
        <translation>Tessel</translation>
    </message>
    <message>
        <source>You:</source>
        <extracomment>The status row&apos;s caption of the player&apos;s counter; the computer speaks (&quot;Me:&quot;).</extracomment>
        <translation>Vous&#xa0;:</translation>
    </message>
    <message>
        <source>Me:</source>
        <extracomment>The status row&apos;s caption of the computer&apos;s counter: the computer speaks of itself.</extracomment>
        <translation>Moi&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Flip Time</source>
        <translation>&amp;Temps d’affichage</translation>
    </message>
    <message>
        <source>Best &amp;Wins</source>
        <translation>Pal&amp;marès</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About Tessel</source>
        <translation>À &amp;propos de Tessel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Match Me &amp;History</source>
        <extracomment>Opens the window that says where you stand at Match Me.</extracomment>
        <translation>À votre mesure&#xa0;: &amp;historique</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) in mind – Match Me</source>
        <extracomment>The window&apos;s title at Match Me: how many cards the computer keeps in mind in this game, then the level&apos;s name. Keep the number at the start: a narrow title bar cuts the end or the middle of a title.</extracomment>
        <translation>
            <numerusform>%n carte en tête – À votre mesure</numerusform>
            <numerusform>%n cartes en tête – À votre mesure</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of the window&apos;s size: zoom and full screen.</extracomment>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <extracomment>Makes the cards larger.</extracomment>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <extracomment>Makes the cards smaller.</extracomment>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <extracomment>The cards at the size the game first shows them.</extracomment>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <extracomment>A flip time of whole seconds on the Flip Time menu; %1 is the number with its access key (&amp;1), as the program writes it.</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1.%2 Sec</source>
        <extracomment>A flip time with a fraction on the Flip Time menu: %1 the whole seconds, %2 the fraction (0.75 is %1 = 0, %2 = 75), one of them with the access key (&amp;5), as the program writes them; write your language&apos;s decimal mark between them.</extracomment>
        <translation>%1,%2&#xa0;s</translation>
    </message>
</context>
<context>
    <name>ThinkDepthDialog</name>
    <message>
        <source>Dial PC Level</source>
        <translation>Réflexion de l’ordinateur</translation>
    </message>
    <message>
        <source>PC Think Depth:</source>
        <extracomment>How many turns&apos; worth of cards the computer keeps in mind.</extracomment>
        <translation>Profondeur de réflexion&#xa0;:</translation>
    </message>
</context>
</TS>
