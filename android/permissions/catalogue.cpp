#include "android/permissions/catalogue.h"

#include <algorithm>

namespace vxjava {
namespace {

// clang-format off
const stEntreeCatalogue kPermissions[] = {
    {u"ACCESS_CHECKIN_PROPERTIES", {18934, u"Permet d'accéder aux propriétés d'enregistrement de l'appareil."}},
    {u"ACCESS_COARSE_LOCATION", {18935, u"Permet de connaître la position approximative."}},
    {u"ACCESS_FINE_LOCATION", {18936, u"Permet de connaître la position précise."}},
    {u"ACCESS_LOCATION_EXTRA_COMMANDS", {18937, u"Permet d'envoyer des commandes aux fournisseurs de position."}},
    {u"ACCESS_MOCK_LOCATION", {18938, u"Permet de simuler une position."}},
    {u"ACCESS_NETWORK_STATE", {18939, u"Permet de connaître l'état du réseau."}},
    {u"ACCESS_SURFACE_FLINGER", {18940, u"Permet d'accéder au compositeur d'écran."}},
    {u"ACCESS_WIFI_STATE", {18941, u"Permet de connaître l'état du Wi-Fi."}},
    {u"ACCOUNT_MANAGER", {18942, u"Permet d'appeler les services d'authentification."}},
    {u"AUTHENTICATE_ACCOUNTS", {18943, u"Permet d'authentifier des comptes."}},
    {u"BATTERY_STATS", {18944, u"Permet de lire les statistiques de la batterie."}},
    {u"BIND_APPWIDGET", {18945, u"Permet de lier des widgets à leurs données."}},
    {u"BIND_INPUT_METHOD", {18946, u"Permet de se lier à une méthode de saisie."}},
    {u"BLUETOOTH", {18947, u"Permet de se connecter aux appareils Bluetooth appariés."}},
    {u"BLUETOOTH_ADMIN", {18948, u"Permet de rechercher et apparier des appareils Bluetooth."}},
    {u"BRICK", {18949, u"Permet de mettre l'appareil hors service."}},
    {u"BROADCAST_PACKAGE_REMOVED", {18950, u"Permet d'annoncer la suppression d'une application."}},
    {u"BROADCAST_SMS", {18951, u"Permet d'annoncer la réception d'un SMS."}},
    {u"BROADCAST_STICKY", {18952, u"Permet de diffuser des annonces persistantes."}},
    {u"BROADCAST_WAP_PUSH", {18953, u"Permet d'annoncer la réception d'un message WAP."}},
    {u"CALL_PHONE", {18954, u"Permet de passer un appel sans confirmation."}},
    {u"CALL_PRIVILEGED", {18955, u"Permet d'appeler tout numéro, urgences comprises."}},
    {u"CAMERA", {18956, u"Nécessaire pour être en mesure d'accéder à la caméra."}},
    {u"CHANGE_COMPONENT_ENABLED_STATE", {18957, u"Permet d'activer ou désactiver des composants."}},
    {u"CHANGE_CONFIGURATION", {18958, u"Permet de modifier la configuration de l'appareil."}},
    {u"CHANGE_NETWORK_STATE", {18959, u"Permet de modifier la connexion au réseau."}},
    {u"CHANGE_WIFI_MULTICAST_STATE", {18960, u"Permet de recevoir le multicast en Wi-Fi."}},
    {u"CHANGE_WIFI_STATE", {18961, u"Permet de modifier la connexion Wi-Fi."}},
    {u"CLEAR_APP_CACHE", {18962, u"Permet de vider le cache des applications."}},
    {u"CLEAR_APP_USER_DATA", {18963, u"Permet d'effacer les données des applications."}},
    {u"CONTROL_LOCATION_UPDATES", {18964, u"Permet de contrôler les mises à jour de la position."}},
    {u"DELETE_CACHE_FILES", {18965, u"Permet de supprimer des fichiers de cache."}},
    {u"DELETE_PACKAGES", {18966, u"Permet de désinstaller des applications."}},
    {u"DEVICE_POWER", {18967, u"Permet d'allumer ou éteindre l'appareil."}},
    {u"DIAGNOSTIC", {18968, u"Permet d'accéder aux ressources de diagnostic."}},
    {u"DISABLE_KEYGUARD", {18969, u"Permet de désactiver le verrouillage de l'écran."}},
    {u"DUMP", {18970, u"Permet de lire l'état interne du système."}},
    {u"EXPAND_STATUS_BAR", {18971, u"Permet de déplier la barre d'état."}},
    {u"FACTORY_TEST", {18972, u"Permet de s'exécuter en mode de test d'usine."}},
    {u"FLASHLIGHT", {18973, u"Permet d'allumer la lampe."}},
    {u"FORCE_BACK", {18974, u"Permet de forcer le retour à l'écran précédent."}},
    {u"GET_ACCOUNTS", {18975, u"Permet de lister les comptes."}},
    {u"GET_PACKAGE_SIZE", {18976, u"Permet de connaître la taille des applications."}},
    {u"GET_TASKS", {18977, u"Permet de lister les tâches en cours."}},
    {u"GLOBAL_SEARCH", {18978, u"Permet d'alimenter la recherche globale."}},
    {u"HARDWARE_TEST", {18979, u"Permet de tester le matériel."}},
    {u"INJECT_EVENTS", {18980, u"Permet de simuler des touches et des gestes."}},
    {u"INSTALL_LOCATION_PROVIDER", {18981, u"Permet d'installer un fournisseur de position."}},
    {u"INSTALL_PACKAGES", {18982, u"Permet d'installer des applications."}},
    {u"INTERNAL_SYSTEM_WINDOW", {18983, u"Permet d'ouvrir des fenêtres réservées au système."}},
    {u"INTERNET", {18984, u"Permet aux applications d'ouvrir des sockets réseau."}},
    {u"KILL_BACKGROUND_PROCESSES", {21765, u"Permet d'arrêter des processus d'arrière-plan."}},
    {u"MANAGE_ACCOUNTS", {18985, u"Permet d'ajouter et supprimer des comptes."}},
    {u"MANAGE_APP_TOKENS", {18986, u"Permet de gérer les jetons des applications."}},
    {u"MASTER_CLEAR", {0, u""}},
    {u"MODIFY_AUDIO_SETTINGS", {18990, u"Permet de modifier les réglages audio."}},
    {u"MODIFY_PHONE_STATE", {18991, u"Permet de modifier l'état de la téléphonie."}},
    {u"MOUNT_FORMAT_FILESYSTEMS", {18992, u"Permet de formater un stockage amovible."}},
    {u"MOUNT_UNMOUNT_FILESYSTEMS", {18993, u"Permet de monter et démonter un stockage amovible."}},
    {u"NFC", {21767, u"Permet de communiquer en NFC."}},
    {u"PERSISTENT_ACTIVITY", {18994, u"Permet de rester en mémoire."}},
    {u"PROCESS_OUTGOING_CALLS", {18995, u"Permet d'intercepter les appels sortants."}},
    {u"READ_CALENDAR", {18996, u"Permet de lire l'agenda."}},
    {u"READ_CONTACTS", {18997, u"Permet de lire les contacts."}},
    {u"READ_FRAME_BUFFER", {18998, u"Permet de capturer l'écran."}},
    {u"READ_HISTORY_BOOKMARKS", {18999, u"Permet de lire l'historique et les favoris du navigateur."}},
    {u"READ_INPUT_STATE", {19301, u"Permet de lire l'état des touches."}},
    {u"READ_LOGS", {19302, u"Permet de lire les journaux du système."}},
    {u"READ_OWNER_DATA", {19303, u"Permet de lire les données du propriétaire."}},
    {u"READ_PHONE_STATE", {19304, u"Permet de connaître l'état du téléphone."}},
    {u"READ_SMS", {19305, u"Permet de lire les SMS."}},
    {u"READ_SYNC_SETTINGS", {19306, u"Permet de lire les réglages de synchronisation."}},
    {u"READ_SYNC_STATS", {19307, u"Permet de lire les statistiques de synchronisation."}},
    {u"REBOOT", {19308, u"Permet de redémarrer l'appareil."}},
    {u"RECEIVE_BOOT_COMPLETED", {19309, u"Permet à une application de recevoir le ACTION_BOOT_COMPLETED qui est diffusé lorsque le système a terminé le démarrage."}},
    {u"RECEIVE_MMS", {19310, u"Permet de recevoir des MMS."}},
    {u"RECEIVE_SMS", {19311, u"Permet de recevoir des SMS."}},
    {u"RECEIVE_WAP_PUSH", {19312, u"Permet de recevoir des messages WAP."}},
    {u"RECORD_AUDIO", {19313, u"Permet d'enregistrer du son."}},
    {u"REORDER_TASKS", {19314, u"Permet de réordonner les tâches."}},
    {u"RESTART_PACKAGES", {19315, u"Permet de redémarrer des applications."}},
    {u"SEND_SMS", {19316, u"Permet d'envoyer des SMS."}},
    {u"SET_ACTIVITY_WATCHER", {19317, u"Permet de surveiller le lancement des activités."}},
    {u"SET_ALARM", {21768, u"Permet de régler une alarme."}},
    {u"SET_ALWAYS_FINISH", {19318, u"Permet de faire fermer les activités d'arrière-plan."}},
    {u"SET_ANIMATION_SCALE", {19319, u"Permet de régler la vitesse des animations."}},
    {u"SET_DEBUG_APP", {19320, u"Permet de déboguer une application."}},
    {u"SET_ORIENTATION", {19321, u"Permet de changer l'orientation de l'écran."}},
    {u"SET_PREFERRED_APPLICATIONS", {19322, u"Permet de choisir les applications par défaut."}},
    {u"SET_PROCESS_LIMIT", {19323, u"Permet de limiter le nombre de processus."}},
    {u"SET_TIME", {21766, u"Permet de régler l'heure."}},
    {u"SET_TIME_ZONE", {19324, u"Permet de régler le fuseau horaire."}},
    {u"SET_WALLPAPER", {19325, u"Permet de changer le fond d'écran."}},
    {u"SET_WALLPAPER_HINTS", {19326, u"Permet de régler la taille du fond d'écran."}},
    {u"SIGNAL_PERSISTENT_PROCESSES", {19327, u"Permet d'envoyer un signal aux processus permanents."}},
    {u"STATUS_BAR", {19328, u"Permet de modifier la barre d'état."}},
    {u"SUBSCRIBED_FEEDS_READ", {19329, u"Permet de lire les flux suivis."}},
    {u"SUBSCRIBED_FEEDS_WRITE", {0, u""}},
    {u"SYSTEM_ALERT_WINDOW", {19330, u"Permet de s'afficher au-dessus des autres applications."}},
    {u"UPDATE_DEVICE_STATS", {19331, u"Permet de mettre à jour les statistiques de l'appareil."}},
    {u"USE_CREDENTIALS", {19332, u"Permet d'utiliser les identifiants d'un compte."}},
    {u"USE_SIP", {21769, u"Permet de téléphoner par SIP."}},
    {u"VIBRATE", {19333, u"Permet de faire vibrer l'appareil."}},
    {u"WAKE_LOCK", {19334, u"Permet d'empêcher la mise en veille."}},
    {u"WRITE_APN_SETTINGS", {19335, u"Permet de modifier les points d'accès mobiles."}},
    {u"WRITE_CALENDAR", {19336, u"Permet de modifier l'agenda."}},
    {u"WRITE_CONTACTS", {19337, u"Permet de modifier les contacts."}},
    {u"WRITE_EXTERNAL_STORAGE", {19338, u"Permet à une application d'écrire sur un stockage externe (carte mémoire, ...)."}},
    {u"WRITE_GSERVICES", {19339, u"Permet de modifier la configuration des services Google."}},
    {u"WRITE_HISTORY_BOOKMARKS", {19340, u"Permet de modifier l'historique et les favoris du navigateur."}},
    {u"WRITE_OWNER_DATA", {19341, u"Permet de modifier les données du propriétaire."}},
    {u"WRITE_SECURE_SETTINGS", {19342, u"Permet de modifier les réglages protégés."}},
    {u"WRITE_SETTINGS", {19343, u"Permet de modifier les réglages du système."}},
    {u"WRITE_SMS", {19344, u"Permet de modifier les SMS."}},
    {u"WRITE_SYNC_SETTINGS", {19345, u"Permet de modifier les réglages de synchronisation."}},
};
static_assert(std::size(kPermissions) == 115);

const stEntreeCatalogue kFeatures[] = {
    {u"android.hardware.audio.low_latency", {22290,
        u"L'application utilise le canal audio avec des latences faibles."}},
    {u"android.hardware.bluetooth", {22289,
        u"L'application utilise le Bluetooth"}},
    {u"android.hardware.camera", {22288,
        u"L'application utilise une caméra"}},
    {u"android.hardware.camera.autofocus", {22287,
        u"L'application utilise la fonction autofocus de la caméra"}},
    {u"android.hardware.camera.flash", {22286,
        u"L'application utilise le flash de la caméra"}},
    {u"android.hardware.camera.front", {22285,
        u"L'application utilise la caméra frontale"}},
    {u"android.hardware.faketouch", {22291,
        u"L'application utilise des événements d'interactions tactiles de base tels que le clic ou le glisser"}},
    {u"android.hardware.location", {22284,
        u"L'application utilise la localisation en utilisant le réseau d’antennes mobiles, Wi-Fi ou le réseau des satellites GPS."}},
    {u"android.hardware.location.gps", {22282,
        u"L'application utilise la localisation via le réseau des satellites GPS."}},
    {u"android.hardware.location.network", {22283,
        u"L'application utilise la localisation via le réseau d’antennes mobiles ou Wi-Fi"}},
    {u"android.hardware.microphone", {22281,
        u"L'application utilise le microphone"}},
    {u"android.hardware.nfc", {22280,
        u"L'application utilise des fonctions NFC"}},
    {u"android.hardware.screen.landscape", {22273,
        u"L'application nécessite l'orientation paysage"}},
    {u"android.hardware.screen.portrait", {22272,
        u"L'application nécessite l'orientation portrait"}},
    {u"android.hardware.sensor.accelerometer", {22279,
        u"L'application utilise l'accéléromètre"}},
    {u"android.hardware.sensor.barometer", {22278,
        u"L'application utilise le baromètre"}},
    {u"android.hardware.sensor.compass", {22277,
        u"L'application utilise le compas"}},
    {u"android.hardware.sensor.gyroscope", {22276,
        u"L'application utilise le capteur gyroscopique"}},
    {u"android.hardware.sensor.light", {22275,
        u"L'application utilise le capteur de lumière"}},
    {u"android.hardware.sensor.proximity", {22274,
        u"L'application utilise le capteur de proximité"}},
    {u"android.hardware.telephony", {22271,
        u"L'application utilise les fonctions de téléphonie de l'appareil"}},
    {u"android.hardware.telephony.cdma", {22270,
        u"L'application utilise les fonctions de radio téléphonie CDMA"}},
    {u"android.hardware.telephony.gsm", {22269,
        u"L'application utilise les fonctions de radio téléphonie GSM"}},
    {u"android.hardware.touchscreen", {22295,
        u"L'application utilise la capacité des écrans tactiles pour les gestes avancés, tel que le scroll inertiel. C'est un sur-ensemble de la fonctionnalité \"faketouch\""}},
    {u"android.hardware.usb.accessory", {22267,
        u"L'application utilise les fonctions secondaires de l'USB (se comporte comme l'appareil USB et se connecte aux hôtes USB)"}},
    {u"android.hardware.usb.host", {22268,
        u"L'application utilise les fonctions du mode hôte USB (se comporte comme un hôte et se connecte aux appareils USB)."}},
    {u"android.hardware.wifi", {22266,
        u"L'application utilise le wifi"}},
    {u"android.software.live_wallpaper", {22265,
        u"L'application utilise ou fourni des fonds d'écran live"}},
    {u"android.software.sip", {22264,
        u"L'application utilise le service SIP"}},
    {u"android.software.sip.voip", {22263,
        u"L'application utilise le service VOIP basé sur SIP"}},
};
static_assert(std::size(kFeatures) == 30);
// clang-format on

struct stImplication {
    CTStringView sPermission;
    CTStringView sFeature;
};

constexpr stImplication kImplications[] = {
    {u"ACCESS_COARSE_LOCATION", u"android.hardware.location"},
    {u"ACCESS_COARSE_LOCATION", u"android.hardware.location.network"},
    {u"ACCESS_FINE_LOCATION", u"android.hardware.location"},
    {u"ACCESS_FINE_LOCATION", u"android.hardware.location.gps"},
    {u"ACCESS_LOCATION_EXTRA_COMMANDS", u"android.hardware.location"},
    {u"ACCESS_MOCK_LOCATION", u"android.hardware.location"},
    {u"ACCESS_WIFI_STATE", u"android.hardware.wifi"},
    {u"BLUETOOTH", u"android.hardware.bluetooth"},
    {u"BLUETOOTH_ADMIN", u"android.hardware.bluetooth"},
    {u"CALL_PHONE", u"android.hardware.telephony"},
    {u"CALL_PRIVILEGED", u"android.hardware.telephony"},
    {u"CAMERA", u"android.hardware.camera"},
    {u"CAMERA", u"android.hardware.camera.autofocus"},
    {u"CHANGE_WIFI_MULTICAST_STATE", u"android.hardware.wifi"},
    {u"CHANGE_WIFI_STATE", u"android.hardware.wifi"},
    {u"INSTALL_LOCATION_PROVIDER", u"android.hardware.location"},
    {u"MODIFY_PHONE_STATE", u"android.hardware.telephony"},
    {u"NFC", u"android.hardware.nfc"},
    {u"PROCESS_OUTGOING_CALLS", u"android.hardware.telephony"},
    {u"READ_SMS", u"android.hardware.telephony"},
    {u"RECEIVE_MMS", u"android.hardware.telephony"},
    {u"RECEIVE_SMS", u"android.hardware.telephony"},
    {u"RECEIVE_WAP_PUSH", u"android.hardware.telephony"},
    {u"RECORD_AUDIO", u"android.hardware.microphone"},
    {u"SEND_SMS", u"android.hardware.telephony"},
    {u"USE_SIP", u"android.software.sip"},
    {u"WRITE_APN_SETTINGS", u"android.hardware.telephony"},
    {u"WRITE_SMS", u"android.hardware.telephony"},
};

}  // namespace

CCatalogue TablePermissionsAndroid() {
    return kPermissions;
}

CCatalogue TableFeaturesAndroid() {
    return kFeatures;
}

std::optional<size_t> ChercheDansCatalogue(CCatalogue catalogue, CTStringView sNom) {
    const auto itEntree = std::ranges::lower_bound(catalogue, sNom, {}, &stEntreeCatalogue::sNom);
    if (itEntree == catalogue.end() || itEntree->sNom != sNom) return std::nullopt;
    return itEntree - catalogue.begin();
}

std::vector<CTStringView> FeaturesImpliquees(CTStringView sPermission) {
    std::vector<CTStringView> tabFeatures;
    for (const stImplication& implication : kImplications) {
        if (implication.sPermission == sPermission) tabFeatures.push_back(implication.sFeature);
    }
    return tabFeatures;
}

}  // namespace vxjava
