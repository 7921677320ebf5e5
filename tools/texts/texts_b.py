# -*- coding: utf-8 -*-
"""Game-over anecdotes: one short, funny line naming what ended the run.

Each entry: key -> (French, English, German, Italian). The lines avoid words that depend on the
runner's gender (the character may be a boy or a girl).
"""

TEXTS_B = {
    # City: town hall, bins, fire hydrants, banana peels.
    "EndScreenData_City_Hall_1": (
        "La mairie ne bouge pas, même pour les champions !",
        "The town hall doesn't move, not even for champions!",
        "Das Rathaus weicht nicht aus – nicht mal für Champions!",
        "Il municipio non si sposta, nemmeno per i campioni!"),
    "EndScreenData_City_Hall_2": (
        "Tu voulais voir le maire ? La prochaine fois, prends la porte !",
        "Wanted to meet the mayor? Next time, try the door!",
        "Du wolltest zum Bürgermeister? Nimm nächstes Mal die Tür!",
        "Volevi incontrare il sindaco? La prossima volta usa la porta!"),
    "EndScreenData_City_Trash_1": (
        "Direct à la poubelle ! Au moins, la rue est propre.",
        "Straight into the bin! At least the street is tidy.",
        "Ab in die Tonne! Wenigstens ist die Straße sauber.",
        "Dritto nel bidone! Almeno la strada è pulita."),
    "EndScreenData_City_Trash_2": (
        "Cette poubelle ne recycle pas les coureurs.",
        "That bin doesn't recycle runners.",
        "Diese Mülltonne recycelt keine Läufer.",
        "Quel bidone non ricicla i corridori."),
    "EndScreenData_City_Trash_3": (
        "Poubelle 1, toi 0. Revanche ?",
        "Bin 1, you 0. Rematch?",
        "Mülltonne 1, du 0. Revanche?",
        "Bidone 1, tu 0. Rivincita?"),
    "EndScreenData_City_Hydran_1": (
        "La borne d'incendie n'a pas bougé d'un pouce.",
        "The fire hydrant didn't budge an inch.",
        "Der Hydrant hat keinen Millimeter nachgegeben.",
        "L'idrante non si è spostato di un millimetro."),
    "EndScreenData_City_Hydran_2": (
        "Splash ! Cette borne d'incendie t'a offert une douche froide.",
        "Splash! That hydrant gave you a cold shower.",
        "Platsch! Der Hydrant hat dir eine kalte Dusche verpasst.",
        "Splash! Quell'idrante ti ha fatto una doccia fredda."),
    "EndScreenData_City_Banana_1": (
        "Oups, une peau de banane ! Un grand classique.",
        "Whoops, a banana peel! A true classic.",
        "Hoppla, eine Bananenschale! Ein echter Klassiker.",
        "Ops, una buccia di banana! Un vero classico."),
    "EndScreenData_City_Banana_2": (
        "Qui laisse traîner des peaux de banane sur le trottoir ? Pas toi, on espère !",
        "Who leaves banana peels on the pavement? Not you, we hope!",
        "Wer lässt Bananenschalen auf dem Gehweg liegen? Du hoffentlich nicht!",
        "Chi lascia bucce di banana sul marciapiede? Speriamo non tu!"),

    # Mountain: snowmen, rocks, fir trees.
    "EndScreenData_Mountian_Snowman_1": (
        "Le bonhomme de neige t'a réservé un accueil glacial.",
        "The snowman gave you a frosty welcome.",
        "Der Schneemann hat dich eiskalt empfangen.",
        "Il pupazzo di neve ti ha riservato un'accoglienza gelida."),
    "EndScreenData_Mountian_Snowman_2": (
        "Un bonhomme de neige ne s'écarte jamais : il n'a pas de pieds !",
        "A snowman never steps aside. It has no feet!",
        "Ein Schneemann weicht nie aus. Er hat ja keine Füße!",
        "Un pupazzo di neve non si sposta mai: non ha i piedi!"),
    "EndScreenData_Mountian_Rock_1": (
        "Ce rocher est là depuis un million d'années. Il n'allait pas bouger pour toi.",
        "That rock has been here for a million years. It wasn't moving for you.",
        "Der Felsen steht seit einer Million Jahren da. Für dich rückt er nicht.",
        "Quella roccia è lì da un milione di anni. Non si sarebbe spostata per te."),
    "EndScreenData_Mountian_Rock_2": (
        "Solide comme un roc ! La montagne gagne cette manche.",
        "Rock solid! The mountain wins this round.",
        "Felsenfest! Diese Runde geht an den Berg.",
        "Duro come la roccia! Questo round va alla montagna."),
    "EndScreenData_Mountian_Tree_1": (
        "Tu as fait un câlin à un sapin. Lui, non.",
        "You hugged a fir tree. It didn't hug back.",
        "Du hast eine Tanne umarmt. Sie dich leider nicht.",
        "Hai abbracciato un abete. Lui non ha ricambiato."),

    # House: piano, furniture, suitcase.
    "EndScreenData_House_Piano_1": (
        "Aïe ! Le piano a joué une note très grave.",
        "Ouch! The piano played a very low note.",
        "Autsch! Das Klavier hat einen ganz tiefen Ton gespielt.",
        "Ahi! Il pianoforte ha suonato una nota bassissima."),
    "EndScreenData_House_Piano_2": (
        "D'habitude, les leçons de piano font moins mal.",
        "Piano lessons usually hurt less than that.",
        "Klavierstunden tun normalerweise weniger weh.",
        "Di solito le lezioni di piano fanno meno male."),
    "EndScreenData_House_Furniture_1": (
        "Qui a mis ce meuble au milieu de la pièce ?",
        "Who put that furniture in the middle of the room?",
        "Wer hat dieses Möbelstück mitten ins Zimmer gestellt?",
        "Chi ha messo quel mobile in mezzo alla stanza?"),
    "EndScreenData_House_Suitcase_1": (
        "Vacances annulées : tu as trébuché sur la valise !",
        "Holiday cancelled: you tripped over the suitcase!",
        "Urlaub fällt aus: Du bist über den Koffer gestolpert!",
        "Vacanze annullate: la valigia ti ha fatto inciampare!"),

    # Store: shelves and storage boxes.
    "EndScreenData_Store_Shelf_1": (
        "Nettoyage au rayon 3 ! L'étagère a gagné.",
        "Clean-up on aisle 3! The shelf won.",
        "Aufräumen in Gang 3! Das Regal hat gewonnen.",
        "Pulizia alla corsia 3! Ha vinto lo scaffale."),
    "EndScreenData_Store_StorageBox_1": (
        "Ces cartons n'étaient pas sur ta liste de courses.",
        "Those boxes weren't on your shopping list.",
        "Diese Kisten standen nicht auf deinem Einkaufszettel.",
        "Quegli scatoloni non erano sulla tua lista della spesa."),
    "EndScreenData_Store_StorageBox_2": (
        "La livraison est arrivée pile à l'heure… et pile sur ton chemin !",
        "The delivery arrived right on time… and right in your way!",
        "Die Lieferung kam pünktlich… und genau in deinen Weg!",
        "La consegna è arrivata puntuale… proprio sulla tua strada!"),

    # Country: road signs, rocks, fence posts.
    "EndScreenData_Country_Sign_1": (
        "Tu n'as pas lu le panneau ? Il disait STOP !",
        "Didn't you read the sign? It said STOP!",
        "Hast du das Schild nicht gelesen? Da stand STOP!",
        "Non hai letto il cartello? C'era scritto STOP!"),
    "EndScreenData_Country_Rock_1": (
        "Un caillou sur le chemin. Ton vélo n'a pas aimé.",
        "A rock on the farm road. Your bike didn't like it.",
        "Ein Stein auf dem Feldweg. Dein Fahrrad fand das gar nicht lustig.",
        "Un sasso sulla strada di campagna. La tua bici non ha gradito."),
    "EndScreenData_Country_Rock_2": (
        "Boing ! Ce caillou t'a fait passer par-dessus le guidon.",
        "Boing! That rock sent you flying over the handlebars.",
        "Boing! Der Stein hat dich über den Lenker katapultiert.",
        "Boing! Quel sasso ti ha fatto volare oltre il manubrio."),
    "EndScreenData_Country_CowPost_1": (
        "Ce piquet garde les vaches dans le pré… et toi dehors !",
        "That fence post keeps the cows in… and you out!",
        "Der Zaunpfahl hält die Kühe drinnen… und dich draußen!",
        "Quel paletto tiene dentro le mucche… e fuori te!"),

    # Lake: boats, rocks, buoys.
    "EndScreenData_Lake_Boat_1": (
        "Tu as voulu doubler un bateau. Le bateau a gagné.",
        "You tried to overtake a boat. The boat won.",
        "Du wolltest ein Boot überholen. Das Boot hat gewonnen.",
        "Hai provato a superare una barca. Ha vinto la barca."),
    "EndScreenData_Lake_Rock_1": (
        "Les rochers sous l'eau sont sournois : on ne les voit jamais venir !",
        "Rocks under water are sneaky: you never see them coming!",
        "Felsen unter Wasser sind hinterlistig: Man sieht sie nie kommen!",
        "Gli scogli sott'acqua sono furbi: non li vedi mai arrivare!"),
    "EndScreenData_Lake_Breath_1": (
        "Plus d'air ! Sous l'eau, pense à remonter à temps ou à attraper une bulle.",
        "Out of air! Under water, come up in time or catch a bubble.",
        "Keine Luft mehr! Unter Wasser rechtzeitig auftauchen oder eine Blase schnappen.",
        "Niente più aria! Sott'acqua risali in tempo o prendi una bolla."),
    "EndScreenData_Lake_Buoy_1": (
        "Une bouée, c'est fait pour montrer le chemin, pas pour te barrer la route !",
        "A buoy is there to show the way, not to block it!",
        "Eine Boje soll den Weg zeigen, nicht ihn versperren!",
        "Una boa serve a segnare la rotta, non a sbarrarti la strada!"),

    # Work: water, printer, paper.
    "EndScreenData_Work_Water_1": (
        "La fontaine à eau a inondé le bureau. Ta chaise ne sait pas nager !",
        "The water cooler flooded the office. Your chair can't swim!",
        "Der Wasserspender hat das Büro geflutet. Dein Stuhl kann nicht schwimmen!",
        "Il distributore d'acqua ha allagato l'ufficio. La tua sedia non sa nuotare!"),
    "EndScreenData_Work_Printer_1": (
        "L'imprimante s'est bloquée… et toi avec !",
        "The printer jammed… and so did you!",
        "Papierstau im Drucker… und bei dir auch!",
        "La stampante si è inceppata… e tu con lei!"),
    "EndScreenData_Work_Paper_1": (
        "Sous une pile de paperasse. Un vrai lundi !",
        "Buried under paperwork. Typical Monday!",
        "Unter Papierkram begraben. Typisch Montag!",
        "Sotto una montagna di scartoffie. Tipico lunedì!"),
    "EndScreenData_Work_Paper_2": (
        "Une glissade sur une feuille de papier ! Ce rapport attendra.",
        "Slipped on a sheet of paper! That report can wait.",
        "Auf einem Blatt Papier ausgerutscht! Der Bericht kann warten.",
        "Scivolone su un foglio di carta! Il rapporto può aspettare."),
    # A general line for a run that ends without a named hazard.
    "EndScreenData_DearBrisbel": (
        "Cher journal : aujourd'hui, une chute. Demain, je courrai encore plus loin !",
        "Dear diary: today I fell. Tomorrow, I'll run even further!",
        "Liebes Tagebuch: Heute bin ich hingefallen. Morgen renne ich noch weiter!",
        "Caro diario: oggi, una caduta. Domani correrò ancora più lontano!"),

    # Orvane festival: festival-goers, things flying out of the crowd, mud, bins.
    "EndScreenData_Orvane_Pepole_1": (
        "Les festivaliers n'aiment pas qu'on leur marche dessus. Qui l'eût cru ?",
        "Festival-goers don't like being stepped on. Who knew?",
        "Festivalbesucher mögen es nicht, wenn man auf ihnen herumtrampelt. Wer hätte das gedacht?",
        "Al pubblico del festival non piace essere calpestato. Chi l'avrebbe detto?"),
    "EndScreenData_Orvane_CrwdObejct_1": (
        "Un objet a volé depuis la foule… droit sur toi !",
        "Something flew out of the crowd… straight at you!",
        "Aus der Menge flog etwas… direkt auf dich zu!",
        "Qualcosa è volato dalla folla… dritto verso di te!"),
    "EndScreenData_Orvane_CrwdObejct_2": (
        "Règle numéro un en festival : gare aux objets volants !",
        "Festival rule number one: watch out for flying objects!",
        "Festivalregel Nummer eins: Achtung, fliegende Gegenstände!",
        "Regola numero uno al festival: attenzione agli oggetti volanti!"),
    "EndScreenData_Orvane_Mud_1": (
        "Plouf, dans la boue ! Bienvenue au festival.",
        "Splat, right in the mud! Welcome to the festival.",
        "Platsch, mitten in den Schlamm! Willkommen am Festival.",
        "Splash, dritto nel fango! Benvenuti al festival."),
    "EndScreenData_Orvane_Trash_1": (
        "Les poubelles du festival ont besoin d'amour. Mais pas comme ça !",
        "Festival bins need love too. But not like that!",
        "Auch Festival-Mülltonnen brauchen Liebe. Aber nicht so!",
        "Anche i bidoni del festival hanno bisogno d'affetto. Ma non così!"),

    # Wrestling fair: bins, alphorns, cows, hornuss, spectators, stone throwers, flag throwers.
    "EndScreenData_Lutte_Trash_1": (
        "Une poubelle à la fête de lutte : pas l'adversaire que tu attendais !",
        "A bin at the wrestling fair: not the opponent you expected!",
        "Eine Mülltonne am Schwingfest – nicht der Gegner, den du erwartet hast!",
        "Un bidone alla festa della lotta: non l'avversario che ti aspettavi!"),
    "EndScreenData_Lutte_AlpineHorn_1": (
        "Tu as percuté un cor des Alpes. Tuuut !",
        "You bumped into an alphorn. Toooot!",
        "Du bist in ein Alphorn gerannt. Tuuut!",
        "Hai urtato un corno delle Alpi. Tuuu!"),
    "EndScreenData_Lutte_Cow_1": (
        "La vache n'a pas bougé. Les vaches ont tout leur temps.",
        "The cow didn't move. Cows have all the time in the world.",
        "Die Kuh hat sich nicht bewegt. Kühe haben alle Zeit der Welt.",
        "La mucca non si è mossa. Le mucche hanno tutto il tempo del mondo."),
    "EndScreenData_Lutte_Hornus_1": (
        "Attention ! Le palet du hornuss a trouvé sa cible : toi.",
        "Heads up! The hornuss puck found its target: you.",
        "Achtung! Der Hornuss hat sein Ziel gefunden: dich.",
        "Attenzione! Il disco dell'hornuss ha trovato il bersaglio: te."),
    "EndScreenData_Lutte_SitPeople_1": (
        "Atterrissage sur le banc des spectateurs ! Prière de s'asseoir… ailleurs.",
        "You landed on the spectators' bench! Please take a seat… somewhere else.",
        "Landung auf der Zuschauerbank! Bitte Platz nehmen… woanders.",
        "Atterraggio sulla panca degli spettatori! Accomodati… altrove."),
    "EndScreenData_Lutte_RockPeople_1": (
        "Ici, le lancer de pierre est un sport. L'esquive aussi !",
        "Stone throwing is a sport here. So is dodging!",
        "Steinstoßen ist hier ein Sport. Ausweichen auch!",
        "Qui il lancio della pietra è uno sport. Anche schivarla!"),
    "EndScreenData_Lutte_FlagPeople_1": (
        "Le drapeau du lanceur a volé… droit sur toi !",
        "The flag thrower's flag flew… right into you!",
        "Die Fahne des Fahnenschwingers flog… direkt auf dich!",
        "La bandiera dello sbandieratore è volata… dritta su di te!"),

    # Sports hall: the balls of each sport.
    "EndScreenData_IDS_Basket": (
        "Un ballon de basket ! Joli rebond… sur ta tête.",
        "A basketball! Nice rebound… off your head.",
        "Ein Basketball! Schöner Rebound… von deinem Kopf.",
        "Un pallone da basket! Bel rimbalzo… sulla tua testa."),
    "EndScreenData_IDS_Unihockey": (
        "Un tir d'unihockey en plein dans le mille. Dommage, la cible, c'était toi !",
        "A floorball shot right on target. Shame the target was you!",
        "Ein Unihockey-Schuss mitten ins Ziel. Leider warst du das Ziel!",
        "Un tiro di unihockey centrato in pieno. Peccato che il bersaglio fossi tu!"),
    "EndScreenData_IDS_Handball": (
        "Ce tir de handball visait le but, pas toi !",
        "That handball throw was meant for the goal, not for you!",
        "Dieser Handballwurf war fürs Tor gedacht, nicht für dich!",
        "Quel tiro di pallamano era per la porta, non per te!"),
    "EndScreenData_IDS_Volleyball": (
        "Smash ! Le ballon de volley t'est tombé dessus.",
        "Spiked! The volleyball came down right on you.",
        "Schmetterball! Der Volleyball ist auf dir gelandet.",
        "Schiacciata! Il pallone da pallavolo ti è piombato addosso."),
}
