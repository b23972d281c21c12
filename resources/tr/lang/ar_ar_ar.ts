<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
    <message><source>Error</source><translation>خطأ</translation></message>
    <message><source>Couldn't open database file  </source><translation>تعذّر فتح ملف قاعدة البيانات  </translation></message>
    <message><source>Couldn't open users database file.</source><translation>تعذّر فتح ملف قاعدة بيانات المستخدمين.</translation></message>
    <message><source>Couldn't open the database file.</source><translation>تعذّر فتح ملف قاعدة البيانات.</translation></message>
    <message><source>database file version does not match</source><translation>إصدار ملف قاعدة البيانات غير مطابق</translation></message>
    <message><source>Username already exists</source><translation>اسم المستخدم موجود من قبل</translation></message>
    <message><source>Done</source><translation>تم</translation></message>
    <message><source>New username has been created</source><translation>تم إنشاء اسم المستخدم الجديد</translation></message>
    <message><source>Suceed</source><translation>نجاح</translation></message>
    <message><source>Username removed successfully</source><translation>تم حذف اسم المستخدم بنجاح</translation></message>
    <message><source>False password</source><translation>كلمة المرور خاطئة</translation></message>
    <message><source>The file is locked by another program (database is locked), so nothing was changed. Please try again when that program has finished.</source><translation>الملف مقفل من قِبل برنامج آخر (database is locked)، لذلك لم يتغير شيء. من فضلك حاول مرة أخرى بعد أن ينتهي ذلك البرنامج.</translation></message>
    <message><source>The disk or the database is full (database or disk is full), so nothing was changed. Please make room on the disk and try again.</source><translation>القرص أو قاعدة البيانات ممتلئ (database or disk is full)، لذلك لم يتغير شيء. من فضلك أفرغ مساحة على القرص وحاول مرة أخرى.</translation></message>
    <message><source>The file or its folder is read-only (attempt to write a readonly database), so nothing was changed. Please make both writable and try again.</source><translation>الملف أو المجلد الذي يحويه للقراءة فقط (attempt to write a readonly database)، لذلك لم يتغير شيء. من فضلك اسمح بالكتابة فيهما وحاول مرة أخرى.</translation></message>
    <message><source>The disk could not read or write the file (disk I/O error), so nothing was changed. Please check the disk and try again.</source><translation>تعذّرت على القرص قراءة الملف أو الكتابة فيه (disk I/O error)، لذلك لم يتغير شيء. من فضلك افحص القرص وحاول مرة أخرى.</translation></message>
    <message><source>The file is damaged (database disk image is malformed, or file is not a database), so nothing was changed. Please put back a sound copy of it.</source><translation>الملف تالف (database disk image is malformed, or file is not a database)، لذلك لم يتغير شيء. من فضلك ضع مكانه نسخة سليمة منه.</translation></message>
    <message><source>The file or its folder cannot be opened (unable to open database file), so nothing was changed. Please check that both are there and may be used.</source><translation>تعذّر فتح الملف أو المجلد الذي يحويه (unable to open database file)، لذلك لم يتغير شيء. من فضلك تأكد من وجودهما ومن السماح باستخدامهما.</translation></message>
    <message><source>The database refused the statement (%1), so nothing was changed.</source><translation>رفضت قاعدة البيانات الأمر (%1)، لذلك لم يتغير شيء.</translation></message>
    <message><source>The new user was not created.</source><translation>لم يُنشأ المستخدم الجديد.</translation></message>
    <message><source>The password was not changed.</source><translation>لم تتغير كلمة المرور.</translation></message>
    <message><source>The user was not removed.</source><translation>لم يُحذف المستخدم.</translation></message>
    <message><source>This activity was not saved in the activity log.</source><translation>لم يُحفظ هذا النشاط في سجل النشاط.</translation></message>
    <message><source>The location was not remembered for the next start.</source><translation>لم يُحفظ هذا الموقع للتشغيل القادم.</translation></message>
    <message><source>A user name may not hold control characters (such as a line break or a tab) or hidden text-direction marks. Please type the name again without them.</source><translation>لا يجوز أن يحتوي اسم المستخدم على محارف تحكم (مثل سطر جديد أو مسافة جدولة) أو علامات اتجاه نص مخفية. من فضلك اكتب الاسم مرة أخرى بدونها.</translation></message>
</context>
<context>
    <name>Login</name>
    <message><source>Login</source><translation>الدخول Windows KB</translation></message>
    <message><source>Database</source><translation>قاعدة البيانات</translation></message>
    <message><source>Username</source><translation>اسم المستخدم</translation></message>
    <message><source>Password</source><translation>كلمة السر</translation></message>
    <message><source>Create User</source><translation>انشاء مستخدم</translation></message>
    <message><source>Delete User</source><translation>حذف مستخدم</translation></message>
    <message><source>Change Password</source><translation>تغير كلمة السر</translation></message>
    <message><source>LOGIN</source><translation>الدخول</translation></message>
    <message><source>...</source><translation>...</translation></message>
    <message><source>Error</source><translation>خطأ</translation></message>
    <message><source>Current password</source><translation>كلمة السر الحالية</translation></message>
    <message><source>Your current password in the password field is empty</source><translation>كلمة السر الحاليه  في حقل كلمة السر خاليه</translation></message>
    <message><source>Wrong login password, please correct it</source><translation>كلمة السر خطأ ، من فضلك صححها</translation></message>
    <message><source>Could not connect to database</source><translation>لم استطع الاتصال بقاعدة البيانات</translation></message>
    <message><source>Couldn't open database file.</source><translation>لم اتمكن فتح ملف قاعدة البيانات التالي</translation></message>
    <message><source>Setting file does not exist in program folder and extraction failed, please reinstall</source><translation>ملف الاعدادات غير موجود بمجلد الملف و تعذر استخراجه، من فضلك اعد التنصيب</translation></message>
    <message><source>Users file does not exist in program folder and extraction failed, please reinstall</source><translation>ملف قاعدة بيانات المستخدمين غير موجود في فهرس الملف و تعذر استخراجه، من فضلك اعد التنصيب</translation></message>
    <message><source>You may not write in the data folder %1 or in the folder that should hold it (permission denied). Please allow it and start the program again.</source><translation>لا يُسمح لك بالكتابة في مجلد البيانات %1 أو في المجلد الذي يجب أن يحويه (permission denied). من فضلك اسمح بذلك وأعد تشغيل البرنامج.</translation></message>
    <message><source>The disk that holds the data folder %1 is full (no space left on device). Please make room on it and start the program again.</source><translation>القرص الذي يحوي مجلد البيانات %1 ممتلئ (no space left on device). من فضلك أفرغ مساحة عليه وأعد تشغيل البرنامج.</translation></message>
    <message><source>The data folder %1 is on a read-only disk (read-only file system). Please make it writable and start the program again.</source><translation>مجلد البيانات %1 على قرص للقراءة فقط (read-only file system). من فضلك اسمح بالكتابة عليه وأعد تشغيل البرنامج.</translation></message>
    <message><source>The data folder %1 cannot be made or opened (a file may stand in its place). Please check it and start the program again.</source><translation>تعذّر إنشاء مجلد البيانات %1 أو فتحه (ربما يوجد ملف في مكانه). من فضلك افحصه وأعد تشغيل البرنامج.</translation></message>
    <message><source>The disk that holds the data folder %1 could not write the file (input/output error). Please check the disk and start the program again.</source><translation>تعذّرت على القرص الذي يحوي مجلد البيانات %1 كتابة الملف (input/output error). من فضلك افحص القرص وأعد تشغيل البرنامج.</translation></message>
    <message><source>The file could not be made in the data folder %1 (%2). Please check it and start the program again.</source><translation>تعذّر إنشاء الملف في مجلد البيانات %1 (%2). من فضلك افحصه وأعد تشغيل البرنامج.</translation></message>
    <message><source>Couldn't create activity log table in users database, please check and restart the program </source><translation>تعذر انشاء جدول الحركة في قاعدة بيانات المستخدمين، من فضلك راجع و اعد تشغيل البرنامج</translation></message>
    <message><source>Couldn't create Setting table in users database, please check and restart the program </source><translation>تعذر انشاء جدول الاعدادات في قاعدة بيانات الاعدادات من فضلك راجع و اعد تشغيل البرنامج</translation></message>
    <message><source>New user name</source><translation>اسم مستخدم جديد</translation></message>
    <message><source>New password</source><translation>كلمة سر جديدة</translation></message>
    <message><source>Confirm password</source><translation>تأكييد كلمة السر</translation></message>
    <message><source>OK</source><translation>موافق</translation></message>
    <message><source>Done</source><translation>تم بنجاح</translation></message>
    <message><source>Password can not be empty</source><translation>كلمة السر لا يمكن ان تكون خاليه</translation></message>
    <message><source>Password and password confirmation are not identical.</source><translation>كلمة السر و تأكييد كلمة السر غير متطابقتان</translation></message>
    <message><source>Password changed sucessfully</source><translation>كلمة السر تم تغييرها بنجاح</translation></message>
    <message><source>New user name can not be empty</source><translation>اسم مستخدم جديد لا يمكن ان يكون خالي</translation></message>
    <message><source>Already Exist</source><translation>موجود مسبقا</translation></message>
    <message><source>Selected file already exists in the drop list</source><translation>الملف الذي اخترته موجود مسبقا</translation></message>
</context>
<context>
    <name>Browse</name>
    <message><source>Select folder containing the database file - Users.dB  !</source><translation>اختر الفهرس الموجود به قاعدة البيانات في ملف  Users.dB</translation></message>
    <message><source>Folders</source><translation>المجلدات</translation></message>
    <message><source>Database Files</source><translation>ملقات قاعدة البيانات</translation></message>
    <message><source>OK</source><translation>موافق</translation></message>
</context>
<context>
    <name>HarfixMain</name>
    <message><source>Harfix Start Menu</source><translation>قائمة البداية - حرفكس</translation></message>
    <message><source>Lessons</source><translation>الدروس</translation></message>
    <message><source>Training</source><translation>التدريب</translation></message>
    <message><source>Games</source><translation>الالعاب</translation></message>
    <message><source>Learn new lessons</source><translation>تعلم دروس جديدة</translation></message>
    <message><source>Keyboard training module</source><translation>جزء تدريب الكتابة</translation></message>
    <message><source>Interactive typing training games</source><translation>العاب تدريب الكتابة التفاعلية</translation></message>
</context>
<context>
    <name>KeyBoardMap</name>
    <message><source>Dialog</source><translation>نافذة اختيار الحروف</translation></message>
    <message><source>Select key groups from the dropdown list or one by one from the virtual keyboard</source><translation>اختر مجموعات الحروف من القائمه او حرف حرف من لوحة المفاتيح التخيليه</translation></message>
    <message><source>Keys used in the game</source><translation>المفاتيح المستخدمه في اللعبة</translation></message>
    <message><source>Click here to start the game</source><translation>اضغط هنا كي تبدأ اللعبه</translation></message>
    <message><source>Start the Game</source><translation>ابدا اللعبه</translation></message>
    <message><source>BACK</source><translation>حذف</translation></message>
    <message><source>Enter</source><translation>ادخال</translation></message>
    <message><source>TAB</source><translation>TAB</translation></message>
    <message><source>CAPS</source><translation>CAPS</translation></message>
    <message><source>CTRL</source><translation>CTRL</translation></message>
    <message><source>SHIFT</source><translation>SHIFT</translation></message>
    <message><source>key_R1_1</source><translation>ذ</translation></message>
    <message><source>Shift_R1_1</source><translation>ّ</translation></message>
    <message><source>key_R1_2</source><translation>1</translation></message>
    <message><source>Shift_R1_2</source><translation>!</translation></message>
    <message><source>key_R1_3</source><translation>2</translation></message>
    <message><source>Shift_R1_3</source><translation>@</translation></message>
    <message><source>key_R1_4</source><translation>3</translation></message>
    <message><source>Shift_R1_4</source><translation>#</translation></message>
    <message><source>key_R1_5</source><translation>4</translation></message>
    <message><source>Shift_R1_5</source><translation>$</translation></message>
    <message><source>key_R1_6</source><translation>5</translation></message>
    <message><source>Shift_R1_6</source><translation>٪</translation></message>
    <message><source>key_R1_7</source><translation>6</translation></message>
    <message><source>Shift_R1_7</source><translation>^</translation></message>
    <message><source>key_R1_8</source><translation>7</translation></message>
    <message><source>Shift_R1_8</source><translation>&amp;&amp;</translation></message>
    <message><source>key_R1_9</source><translation>8</translation></message>
    <message><source>Shift_R1_9</source><translation>*</translation></message>
    <message><source>key_R1_10</source><translation>9</translation></message>
    <message><source>Shift_R1_10</source><translation>)</translation></message>
    <message><source>key_R1_11</source><translation>0</translation></message>
    <message><source>Shift_R1_11</source><translation>(</translation></message>
    <message><source>key_R1_12</source><translation>-</translation></message>
    <message><source>Shift_R1_12</source><translation>ـ</translation></message>
    <message><source>key_R1_13</source><translation>=</translation></message>
    <message><source>Shift_R1_13</source><translation>+</translation></message>
    <message><source>key_R2_1</source><translation>ض</translation></message>
    <message><source>Shift_R2_1</source><translation>َ</translation></message>
    <message><source>key_R2_2</source><translation>ص</translation></message>
    <message><source>Shift_R2_2</source><translation>ً</translation></message>
    <message><source>key_R2_3</source><translation>ث</translation></message>
    <message><source>Shift_R2_3</source><translation>ُ</translation></message>
    <message><source>key_R2_4</source><translation>ق</translation></message>
    <message><source>Shift_R2_4</source><translation>ٌ</translation></message>
    <message><source>key_R2_5</source><translation>ف</translation></message>
    <message><source>Shift_R2_5</source><translation>ل</translation></message>
    <message><source>key_R2_6</source><translation>غ</translation></message>
    <message><source>Shift_R2_6</source><translation>إ</translation></message>
    <message><source>key_R2_7</source><translation>ع</translation></message>
    <message><source>Shift_R2_7</source><translation>‘</translation></message>
    <message><source>key_R2_8</source><translation>ه</translation></message>
    <message><source>Shift_R2_8</source><translation>÷</translation></message>
    <message><source>key_R2_9</source><translation>خ</translation></message>
    <message><source>Shift_R2_9</source><translation>×</translation></message>
    <message><source>key_R2_10</source><translation>ح</translation></message>
    <message><source>Shift_R2_10</source><translation>؛</translation></message>
    <message><source>key_R2_11</source><translation>ج</translation></message>
    <message><source>Shift_R2_11</source><translation>&lt;</translation></message>
    <message><source>key_R2_12</source><translation>د</translation></message>
    <message><source>Shift_R2_12</source><translation>&gt;</translation></message>
    <message><source>key_R3_1</source><translation>ش</translation></message>
    <message><source>Shift_R3_1</source><translation>ِ</translation></message>
    <message><source>key_R3_2</source><translation>س</translation></message>
    <message><source>Shift_R3_2</source><translation>ٍ</translation></message>
    <message><source>key_R3_3</source><translation>ي</translation></message>
    <message><source>Shift_R3_3</source><translation>]</translation></message>
    <message><source>key_R3_4</source><translation>ب</translation></message>
    <message><source>Shift_R3_4</source><translation>[</translation></message>
    <message><source>key_R3_5</source><translation>ل</translation></message>
    <message><source>Shift_R3_5</source><translation>ل</translation></message>
    <message><source>key_R3_6</source><translation>ا</translation></message>
    <message><source>Shift_R3_6</source><translation>أ</translation></message>
    <message><source>key_R3_7</source><translation>ت</translation></message>
    <message><source>Shift_R3_7</source><translation>ـ</translation></message>
    <message><source>key_R3_8</source><translation>ن</translation></message>
    <message><source>Shift_R3_8</source><translation>،</translation></message>
    <message><source>key_R3_9</source><translation>م</translation></message>
    <message><source>Shift_R3_9</source><translation>/</translation></message>
    <message><source>key_R3_10</source><translation>ك</translation></message>
    <message><source>Shift_R3_10</source><translation>:</translation></message>
    <message><source>key_R3_11</source><translation>ط</translation></message>
    <message><source>Shift_R3_11</source><translation>&quot;</translation></message>
    <message><source>key_R3_12</source><translation>\</translation></message>
    <message><source>Shift_R3_12</source><translation>|</translation></message>
    <message><source>key_R4_1</source><translation>٫</translation></message>
    <message><source>Shift_R4_1</source><translation>٬</translation></message>
    <message><source>key_R4_2</source><translation>ئ</translation></message>
    <message><source>Shift_R4_2</source><translation>~</translation></message>
    <message><source>key_R4_3</source><translation>ء</translation></message>
    <message><source>Shift_R4_3</source><translation>ْ</translation></message>
    <message><source>key_R4_4</source><translation>ؤ</translation></message>
    <message><source>Shift_R4_4</source><translation>}</translation></message>
    <message><source>key_R4_5</source><translation>ر</translation></message>
    <message><source>Shift_R4_5</source><translation>{</translation></message>
    <message><source>key_R4_6</source><translation>لا</translation></message>
    <message><source>Shift_R4_6</source><translation>لا</translation></message>
    <message><source>key_R4_7</source><translation>ى</translation></message>
    <message><source>Shift_R4_7</source><translation>آ</translation></message>
    <message><source>key_R4_8</source><translation>ة</translation></message>
    <message><source>Shift_R4_8</source><translation>’</translation></message>
    <message><source>key_R4_9</source><translation>و</translation></message>
    <message><source>Shift_R4_9</source><translation>,</translation></message>
    <message><source>key_R4_10</source><translation>ز</translation></message>
    <message><source>Shift_R4_10</source><translation>.</translation></message>
    <message><source>key_R4_11</source><translation>ظ</translation></message>
    <message><source>Shift_R4_11</source><translation>؟</translation></message>
</context>
<context>
    <name>HandView</name>
    <message>
        <source>Finger for last mistake</source>
        <translation>الاصبع الخاص باخر خطأ</translation>
    </message>
</context>
<context>
    <name>practising</name>
    <message>
        <source>Dialog</source>
        <translation>تدريب الكتابة</translation>
    </message>
    <message>
        <source>Practise lesson number</source>
        <translation>رقم درس التدريب</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Train previus lesson</source>
        <translation>تدرب على الدرس السابق</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Stop training phase</source>
        <translation>ايقاف التدريب</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>ايقاف</translation>
    </message>
    <message>
        <source>Train next lesson</source>
        <translation>تدرب على الدرس التالي</translation>
    </message>
    <message>
        <source>Next </source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Start training this lesson</source>
        <translation>ابدا التدريب على هذا الدرس</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدا</translation>
    </message>
    <message>
        <source>Typing speed</source>
        <translation>سرعة الكتابة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Percentage correct writing</source>
        <translation>نسبة الكتابة الصحيحة</translation>
    </message>
    <message>
        <source>Correct %</source>
        <translation>الصحيح %</translation>
    </message>
    <message>
        <source>Stop watch</source>
        <translation>ساعة الايقاف</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Practise Lesson number</source>
        <translation>درس التدريب رقم</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Press start button to start training</source>
        <translation>اضغط زر البدء لتبدا التدريب</translation>
    </message>
    <message>
        <source>Practise lesson finished, do you want to retrain it?</source>
        <translation>انتهى درس التدريب، هل تريد اعادة التدريب عليه؟</translation>
    </message>
    <message>
        <source>This practice text has no letters to type.</source>
        <translation>لا توجد في نص التدريب هذا حروف للكتابة.</translation>
    </message>
    <message>
        <source>add text of practise lesson 1 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1578;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1588;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1588;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1588;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 2 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1579;&amp;#1607;&amp;#1579;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1607;&amp;#1578;&amp;#1607;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1579;&amp;#1606;&amp;#1579;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1607;&amp;#1610;&amp;#1607;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1606;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1607;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1578;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1610;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1607;&amp;#1587;&amp;#1603;&amp;#1607;&amp;#1587;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 3 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1601;&amp;#1578;&amp;#1601;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1609;&amp;#1606;&amp;#1609;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1601;&amp;#1610;&amp;#1601;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1609;&amp;#1579;&amp;#1609;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1588;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1605;&amp;#1609;&amp;#1576;&amp;#1601;&amp;#1606;&amp;#1609;&amp;#1578;&amp;#1601;&amp;#1607;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1605;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1609;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1605;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1576;&amp;#1606;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 4 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1586;&amp;#1578;&amp;#1586;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1602;&amp;#1606;&amp;#1602;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1586;&amp;#1609;&amp;#1586;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1602;&amp;#1601;&amp;#1602;&amp;#1601;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1602;&amp;#1578;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1606;&amp;#1602;&amp;#1603;&amp;#1586;&amp;#1610;&amp;#1602;&amp;#1588;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1578;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1607;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1586;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 5 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1576;&amp;#1582;&amp;#1578;&amp;#1576;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1577;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1577;&amp;#1586;&amp;#1577;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1582;&amp;#1609;&amp;#1582;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1577;&amp;#1606;&amp;#1577;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1582;&amp;#1578;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1577;&amp;#1582;&amp;#1577;&amp;#1582;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 6 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1603;&amp;#1606;&amp;#1586; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603; &amp;#1579;&amp;#1602;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1581;&amp;#1588; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1593;&amp;#1576;&amp;#1575;&amp;#1606; &amp;#1579;&amp;#1608;&amp;#1605; &amp;#1581;&amp;#1605;&amp;#1575;&amp;#1605; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578;&amp;#1608;&amp;#1606; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1605;&amp;#1588;&amp;#1605;&amp;#1588;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1608;&amp;#1580;&amp;#1607; &amp;#1578;&amp;#1601;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1605;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1579;&amp;#1608;&amp;#1576; &amp;#1581;&amp;#1608;&amp;#1578; &amp;#1587;&amp;#1605;&amp;#1603;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 7 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1580;&amp;#1575;&amp;#1587;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1588;&amp;#1575;&amp;#1610; &amp;#1601;&amp;#1578;&amp;#1609; &amp;#1603;&amp;#1606;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1575;&amp;#1587;&amp;#1605;&amp;#1610;&amp;#1606; &amp;#1601;&amp;#1587;&amp;#1578;&amp;#1575;&amp;#1606; &amp;#1605;&amp;#1610;&amp;#1586;&amp;#1575;&amp;#1606; &amp;#1602;&amp;#1601;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1576;&amp;#1606; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1587;&amp;#1606;&amp;#1577; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609; &amp;#1605;&amp;#1576;&amp;#1606;&amp;#1609; &amp;#1605;&amp;#1593;&amp;#1606;&amp;#1609; &amp;#1593;&amp;#1610;&amp;#1587;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1602;&amp;#1605;&amp;#1577; &amp;#1587;&amp;#1605;&amp;#1603; &amp;#1576;&amp;#1610;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1605;&amp;#1572;&amp;#1587;&amp;#1587;&amp;#1577; &amp;#1605;&amp;#1572;&amp;#1602;&amp;#1578; &amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 8 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1578; &amp;#1587;&amp;#1604;&amp;#1605;&amp;#1609; &amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579; &amp;#1603;&amp;#1578;&amp;#1576; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1610; &amp;#1585;&amp;#1587;&amp;#1575;&amp;#1604;&amp;#1577; &amp;#1602;&amp;#1589;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1588;&amp;#1585;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1576;&amp;#1575;&amp;#1603;&amp;#1585;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1579;&amp;#1604;&amp;#1580; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1575;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1604;&amp;#1605; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1579;&amp;#1605; &amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1610;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606; &amp;#1585;&amp;#1610;&amp;#1605; &amp;#1601;&amp;#1610; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604; &amp;#1602;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1607;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1602;&amp;#1607;&amp;#1609; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1575;&amp;#1610; &amp;#1587;&amp;#1575;&amp;#1582;&amp;#1606;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1576; &amp;#1587;&amp;#1605;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1610;&amp;#1575;&amp;#1585;&amp;#1577; &amp;#1605;&amp;#1593; &amp;#1586;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1607;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 9 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1588;&amp;#1609; &amp;#1586;&amp;#1610;&amp;#1583; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1605;&amp;#1587;&amp;#1585;&amp;#1593;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1578;&amp;#1607;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1575;&amp;#1604;&amp;#1576; &amp;#1604;&amp;#1610;&amp;#1581;&amp;#1602;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1591;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1579;&amp;#1605;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1585;&amp;#1578;&amp;#1602;&amp;#1575;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1602;&amp;#1591; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1591;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1585;&amp;#1610;&amp;#1601;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1581;&amp;#1603; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1585; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1585;&amp;#1580;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1604;&amp;#1587;&amp;#1578; &amp;#1605;&amp;#1585;&amp;#1610;&amp;#1605; &amp;#1578;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1601;&amp;#1610; &amp;#1605;&amp;#1589;&amp;#1606;&amp;#1593; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1590; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1589;&amp;#1575;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1602;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1605;&amp;#1581;&amp;#1605;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1594;&amp;#1585;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1576;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1575;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1601;&amp;#1604; &amp;#1605;&amp;#1576;&amp;#1603;&amp;#1585;&amp;#1575; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1585;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1585;&amp;#1593;&amp;#1578; &amp;#1601;&amp;#1575;&amp;#1591;&amp;#1605;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1585;&amp;#1583; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1589;&amp;#1575;&amp;#1583;&amp;#1602; &amp;#1601;&amp;#1610; &amp;#1602;&amp;#1608;&amp;#1604;&amp;#1607; &amp;#1608;&amp;#1593;&amp;#1605;&amp;#1604;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1587;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1589; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1608;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1601;&amp;#1585; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1575;&amp;#1585; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1575;&amp;#1576;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1575;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1577; &amp;#1576;&amp;#1602;&amp;#1608;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1591;&amp;#1576;&amp;#1582; &amp;#1580;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1591;&amp;#1593;&amp;#1575;&amp;#1605;&amp;#1575; &amp;#1588;&amp;#1607;&amp;#1610;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1591;&amp;#1576;&amp;#1582;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1605;&amp;#1588;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1585;&amp;#1587;&amp;#1577; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 10 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1587;&amp;#1605;&amp;#1610;&amp;#1585; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607; &amp;#1576;&amp;#1582;&amp;#1591; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1585;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1604;&amp;#1576; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1575;&amp;#1585; &amp;#1580;&amp;#1583;&amp;#1610; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1607; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1583;&amp;#1610;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1610;&amp;#1585;   &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1610;&amp;#1575;&amp;#1590;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1605;&amp;#1585;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1608;&amp;#1582; &amp;#1581;&amp;#1604;&amp;#1608;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1584;&amp;#1575;&amp;#1602;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1591;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1610;&amp;#1608;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1585;&amp;#1579; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1581;&amp;#1602;&amp;#1604;&amp;#1607;   &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1585; &amp;#1605;&amp;#1606;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1590;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1605;&amp;#1593; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1607; &amp;#1604;&amp;#1604;&amp;#1587;&amp;#1576;&amp;#1575;&amp;#1581;&amp;#1577;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 11 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1592;&amp;#1604;&amp;#1605; &amp;#1592;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1578; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1610;&amp;#1575;&amp;#1605;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1602; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579;&amp;#1577; &amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1580;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576;&amp;#1578; &amp;#1587;&amp;#1604;&amp;#1605;&amp;#1609; &amp;#1605;&amp;#1593; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1578;&amp;#1607;&amp;#1575; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1587;&amp;#1604; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1610;&amp;#1583;&amp;#1610;&amp;#1607; &amp;#1602;&amp;#1576;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1583;&amp;#1575;&amp;#1569;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1581;&amp;#1601;&amp;#1592; &amp;#1575;&amp;#1604;&amp;#1578;&amp;#1604;&amp;#1605;&amp;#1610;&amp;#1584; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607; &amp;#1580;&amp;#1610;&amp;#1583;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1575;&amp;#1569; &amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1577; &amp;#1601;&amp;#1610; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1576;&amp;#1610;&amp;#1593;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 12 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 13 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1576;&amp;#1610;&amp;#1578;&amp;#1606;&amp;#1575; &amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577; &amp;#1589;&amp;#1594;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1608;&amp;#1585;&amp;#1583; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1605;&amp;#1607;&amp;#1606;&amp;#1583;&amp;#1587;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1588;&amp;#1585;&amp;#1603;&amp;#1577; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1578;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1585;&amp;#1575;&amp;#1569;&amp;#1577; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1604;&amp;#1610; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602; &amp;#1608;&amp;#1575;&amp;#1581;&amp;#1583; &amp;#1575;&amp;#1587;&amp;#1605;&amp;#1607; &amp;#1587;&amp;#1575;&amp;#1605;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1578;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1578;&amp;#1584;&amp;#1607;&amp;#1576; &amp;#1604;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1585;&amp;#1587;&amp;#1577; &amp;#1603;&amp;#1604; &amp;#1610;&amp;#1608;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1580;&amp;#1578;&amp;#1605;&amp;#1593; &amp;#1603;&amp;#1604; &amp;#1605;&amp;#1587;&amp;#1575;&amp;#1569; &amp;#1601;&amp;#1610; &amp;#1594;&amp;#1585;&amp;#1601;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1604;&amp;#1608;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1603;&amp;#1610; &amp;#1580;&amp;#1583;&amp;#1610; &amp;#1602;&amp;#1589;&amp;#1589;&amp;#1575; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577; &amp;#1603;&amp;#1604; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1576;&amp;#1610;&amp;#1578;&amp;#1606;&amp;#1575; &amp;#1608;&amp;#1606;&amp;#1588;&amp;#1593;&amp;#1585; &amp;#1601;&amp;#1610;&amp;#1607; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1593;&amp;#1575;&amp;#1583;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 14 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1583;&amp;#1585;&amp;#1587;&amp;#1578;&amp;#1610; &amp;#1602;&amp;#1585;&amp;#1610;&amp;#1576;&amp;#1577; &amp;#1605;&amp;#1606; &amp;#1576;&amp;#1610;&amp;#1578;&amp;#1606;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1605;&amp;#1588;&amp;#1610; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1585;&amp;#1587;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1589;&amp;#1604; &amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579;&amp;#1608;&amp;#1606; &amp;#1578;&amp;#1604;&amp;#1605;&amp;#1610;&amp;#1584;&amp;#1575; &amp;#1608;&amp;#1578;&amp;#1604;&amp;#1605;&amp;#1610;&amp;#1584;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1593;&amp;#1604;&amp;#1605;&amp;#1606;&amp;#1575; &amp;#1585;&amp;#1580;&amp;#1604; &amp;#1603;&amp;#1585;&amp;#1610;&amp;#1605; &amp;#1610;&amp;#1581;&amp;#1576; &amp;#1593;&amp;#1605;&amp;#1604;&amp;#1607;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1578;&amp;#1593;&amp;#1604;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1585;&amp;#1575;&amp;#1569;&amp;#1577; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576;&amp;#1577; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1587;&amp;#1575;&amp;#1576;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1575;&amp;#1581;&amp;#1577; &amp;#1606;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1577; &amp;#1605;&amp;#1593; &amp;#1585;&amp;#1601;&amp;#1575;&amp;#1602;&amp;#1606;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577; &amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1603;&amp;#1578;&amp;#1576; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1608;&amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1593;&amp;#1608;&amp;#1583; &amp;#1604;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1578; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1592;&amp;#1607;&amp;#1585;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 15 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576;&amp;#1578; &amp;#1605;&amp;#1593; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1602;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1602; &amp;#1605;&amp;#1603;&amp;#1575;&amp;#1606; &amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593; &amp;#1608;&amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1576;&amp;#1610;&amp;#1593; &amp;#1575;&amp;#1604;&amp;#1578;&amp;#1580;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1608;&amp;#1575;&amp;#1603;&amp;#1607; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1581;&amp;#1605; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1609; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1603;&amp;#1610;&amp;#1587;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1585;&amp;#1578;&amp;#1602;&amp;#1575;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1605; &amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1610;&amp;#1606;&amp;#1575; &amp;#1593;&amp;#1587;&amp;#1604;&amp;#1575; &amp;#1608;&amp;#1580;&amp;#1576;&amp;#1606;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1575;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1578;&amp;#1575;&amp;#1580;&amp;#1585; &amp;#1610;&amp;#1576;&amp;#1578;&amp;#1587;&amp;#1605; &amp;#1604;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1583;&amp;#1601;&amp;#1593; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1579;&amp;#1605;&amp;#1606; &amp;#1605;&amp;#1575; &amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1610;&amp;#1606;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1593;&amp;#1583;&amp;#1606;&amp;#1575; &amp;#1604;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1578; &amp;#1587;&amp;#1593;&amp;#1583;&amp;#1575;&amp;#1569;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 16 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1606;&amp;#1577; &amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1601;&amp;#1589;&amp;#1608;&amp;#1604; &amp;#1605;&amp;#1582;&amp;#1578;&amp;#1604;&amp;#1601;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1581;&amp;#1575;&amp;#1585; &amp;#1580;&amp;#1583;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1585;&amp;#1610;&amp;#1601; &amp;#1610;&amp;#1589;&amp;#1601;&amp;#1585; &amp;#1608;&amp;#1585;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1578;&amp;#1575;&amp;#1569; &amp;#1576;&amp;#1575;&amp;#1585;&amp;#1583; &amp;#1608;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1610;&amp;#1608;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1576;&amp;#1610;&amp;#1593; &amp;#1578;&amp;#1578;&amp;#1601;&amp;#1578;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1585;&amp;#1608;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1594;&amp;#1585;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1582;&amp;#1585;&amp;#1580; &amp;#1604;&amp;#1604;&amp;#1581;&amp;#1602;&amp;#1608;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1576;&amp;#1610;&amp;#1593; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1604;&amp;#1603;&amp;#1604; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1580;&amp;#1605;&amp;#1575;&amp;#1604; &amp;#1582;&amp;#1575;&amp;#1589; &amp;#1576;&amp;#1607;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 17 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1610;&amp;#1608;&amp;#1575;&amp;#1606;&amp;#1575;&amp;#1578; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1608;&amp;#1605;&amp;#1582;&amp;#1578;&amp;#1604;&amp;#1601;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1601;&amp;#1610;&amp;#1604; &amp;#1581;&amp;#1610;&amp;#1608;&amp;#1575;&amp;#1606; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585; &amp;#1608;&amp;#1602;&amp;#1608;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1610;&amp;#1588; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1580;&amp;#1605;&amp;#1604; &amp;#1610;&amp;#1589;&amp;#1576;&amp;#1585; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1608;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1604;&amp;#1576; &amp;#1581;&amp;#1610;&amp;#1608;&amp;#1575;&amp;#1606; &amp;#1608;&amp;#1601;&amp;#1610; &amp;#1610;&amp;#1581;&amp;#1585;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1610;&amp;#1588; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1576; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1575;&amp;#1576;&amp;#1575;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1575;&amp;#1585;&amp;#1583;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1589;&amp;#1575;&amp;#1606; &amp;#1587;&amp;#1585;&amp;#1610;&amp;#1593; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1585;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1601;&amp;#1602; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1610;&amp;#1608;&amp;#1575;&amp;#1606;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 18 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1581;&amp;#1577; &amp;#1606;&amp;#1593;&amp;#1605;&amp;#1577; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1576; &amp;#1594;&amp;#1587;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1610;&amp;#1583;&amp;#1610;&amp;#1606; &amp;#1602;&amp;#1576;&amp;#1604; &amp;#1603;&amp;#1604; &amp;#1608;&amp;#1580;&amp;#1576;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1606;&amp;#1608;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1576;&amp;#1603;&amp;#1585; &amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583; &amp;#1604;&amp;#1604;&amp;#1580;&amp;#1587;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1588;&amp;#1610; &amp;#1603;&amp;#1604; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583; &amp;#1604;&amp;#1604;&amp;#1602;&amp;#1604;&amp;#1576;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1601;&amp;#1608;&amp;#1575;&amp;#1603;&amp;#1607; &amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583;&amp;#1577; &amp;#1604;&amp;#1589;&amp;#1581;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1587;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1604;&amp;#1575; &amp;#1578;&amp;#1603;&amp;#1579;&amp;#1585; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1608;&amp;#1609;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1592;&amp;#1575;&amp;#1601;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1578; &amp;#1605;&amp;#1606; &amp;#1606;&amp;#1592;&amp;#1575;&amp;#1601;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1587;&amp;#1583;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 19 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1601;&amp;#1585;&amp;#1606;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1576;&amp;#1606;&amp;#1575; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1610;&amp;#1575;&amp;#1585;&amp;#1577; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1575;&amp;#1603;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1575;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1608; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1575; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1575;&amp;#1569; &amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1575;&amp;#1607;&amp;#1583;&amp;#1606;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1610;&amp;#1601; &amp;#1581;&amp;#1602;&amp;#1608;&amp;#1604;&amp;#1575; &amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1589;&amp;#1604;&amp;#1606;&amp;#1575; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1592;&amp;#1607;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1576;&amp;#1581;&amp;#1606;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585; &amp;#1608;&amp;#1604;&amp;#1593;&amp;#1576;&amp;#1606;&amp;#1575; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1605;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1602;&amp;#1610;&amp;#1606;&amp;#1575; &amp;#1607;&amp;#1606;&amp;#1575;&amp;#1603; &amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579; &amp;#1604;&amp;#1610;&amp;#1575;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1605; &amp;#1593;&amp;#1583;&amp;#1606;&amp;#1575; &amp;#1604;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1578; &amp;#1601;&amp;#1585;&amp;#1581;&amp;#1610;&amp;#1606;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 20 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1601;&amp;#1610; &amp;#1581;&amp;#1602;&amp;#1604;&amp;#1607; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1585;&amp;#1579; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1602;&amp;#1604; &amp;#1608;&amp;#1610;&amp;#1587;&amp;#1602;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1589;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1581; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1585;&amp;#1576;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1602;&amp;#1585; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1594;&amp;#1606;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1576;&amp;#1610;&amp;#1593; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1602;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1610;&amp;#1581;&amp;#1576; &amp;#1593;&amp;#1605;&amp;#1604;&amp;#1607; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1588;&amp;#1575;&amp;#1602; &amp;#1608;&amp;#1605;&amp;#1578;&amp;#1593;&amp;#1576;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1606; &amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1606;&amp;#1606;&amp;#1575;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1581; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1579;&amp;#1605;&amp;#1585;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 21 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1583;&amp;#1610;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1575; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&amp;#1577; &amp;#1608;&amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1588;&amp;#1608;&amp;#1575;&amp;#1585;&amp;#1593; &amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&amp;#1577; &amp;#1608;&amp;#1606;&amp;#1592;&amp;#1610;&amp;#1601;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1602;&amp;#1604;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583; &amp;#1602;&amp;#1583;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583; &amp;#1587;&amp;#1608;&amp;#1602; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609; &amp;#1608;&amp;#1605;&amp;#1583;&amp;#1575;&amp;#1585;&amp;#1587; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1575;&amp;#1605;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1576;&amp;#1575;&amp;#1585; &amp;#1608;&amp;#1610;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1605;&amp;#1583;&amp;#1610;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1575; &amp;#1608;&amp;#1606;&amp;#1581;&amp;#1575;&amp;#1601;&amp;#1592; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1606;&amp;#1592;&amp;#1575;&amp;#1601;&amp;#1578;&amp;#1607;&amp;#1575;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 22 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585; &amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593; &amp;#1608;&amp;#1593;&amp;#1605;&amp;#1610;&amp;#1602;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610;&amp;#1607; &amp;#1587;&amp;#1605;&amp;#1603; &amp;#1603;&amp;#1579;&amp;#1610;&amp;#1585; &amp;#1608;&amp;#1605;&amp;#1604;&amp;#1608;&amp;#1606;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1582;&amp;#1585;&amp;#1580; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1575;&amp;#1583;&amp;#1608;&amp;#1606; &amp;#1604;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1583; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1580;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1585;&amp;#1605;&amp;#1608;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1608;&amp;#1583;&amp;#1608;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1575;&amp;#1569; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1576;&amp;#1575;&amp;#1581;&amp;#1577; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585; &amp;#1589;&amp;#1610;&amp;#1601;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1585;&amp;#1605;&amp;#1604; &amp;#1602;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1606;&amp;#1592;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585; &amp;#1593;&amp;#1606;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1585;&amp;#1608;&amp;#1576; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 23 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1585;&amp;#1575;&amp;#1569;&amp;#1577; &amp;#1594;&amp;#1584;&amp;#1575;&amp;#1569; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1602;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602; &amp;#1604;&amp;#1575; &amp;#1610;&amp;#1582;&amp;#1608;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577; &amp;#1603;&amp;#1578;&amp;#1576; &amp;#1605;&amp;#1606; &amp;#1603;&amp;#1604; &amp;#1606;&amp;#1608;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1610;&amp;#1578; &amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576;&amp;#1575; &amp;#1580;&amp;#1583;&amp;#1610;&amp;#1583;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610;&amp;#1607; &amp;#1602;&amp;#1589;&amp;#1589; &amp;#1593;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1601;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1604; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1577; &amp;#1610;&amp;#1602;&amp;#1589; &amp;#1593;&amp;#1604;&amp;#1610; &amp;#1580;&amp;#1583;&amp;#1610; &amp;#1581;&amp;#1603;&amp;#1575;&amp;#1610;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1578;&amp;#1601;&amp;#1578;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1602;&amp;#1604; &amp;#1608;&amp;#1578;&amp;#1606;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1604;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1608;&amp;#1606;&amp;#1581;&amp;#1575;&amp;#1601;&amp;#1592; &amp;#1593;&amp;#1604;&amp;#1610;&amp;#1607;&amp;#1575;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 24 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1584;&amp;#1607;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1604;&amp;#1605;&amp;#1608;&amp;#1606; &amp;#1604;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583; &amp;#1603;&amp;#1604; &amp;#1580;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1589;&amp;#1604;&amp;#1610; &amp;#1582;&amp;#1605;&amp;#1587; &amp;#1589;&amp;#1604;&amp;#1608;&amp;#1575;&amp;#1578; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1610;&amp;#1608;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1604;&amp;#1575;&amp;#1577; &amp;#1606;&amp;#1608;&amp;#1585; &amp;#1604;&amp;#1604;&amp;#1602;&amp;#1604;&amp;#1576;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1578;&amp;#1604;&amp;#1608; &amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1602; &amp;#1605;&amp;#1606; &amp;#1589;&amp;#1601;&amp;#1575;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1604;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1584;&amp;#1576; &amp;#1582;&amp;#1604;&amp;#1602; &amp;#1602;&amp;#1576;&amp;#1610;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1610;&amp;#1585; &amp;#1604;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1593;&amp;#1575;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 25 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1601;&amp;#1610; &amp;#1606;&amp;#1593;&amp;#1605;&amp;#1577; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1604;&amp;#1610; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602; &amp;#1575;&amp;#1587;&amp;#1605;&amp;#1607; &amp;#1593;&amp;#1605;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1605;&amp;#1593;&amp;#1575; &amp;#1603;&amp;#1604; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1585;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1583;&amp;#1606;&amp;#1610; &amp;#1601;&amp;#1610; &amp;#1581;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1575;&amp;#1580;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1606;&amp;#1581;&amp;#1606; &amp;#1606;&amp;#1578;&amp;#1593;&amp;#1575;&amp;#1608;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1603;&amp;#1604; &amp;#1588;&amp;#1610;&amp;#1569;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602; &amp;#1610;&amp;#1601;&amp;#1585;&amp;#1581; &amp;#1604;&amp;#1601;&amp;#1585;&amp;#1581;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1604;&amp;#1575; &amp;#1606;&amp;#1578;&amp;#1582;&amp;#1604;&amp;#1609; &amp;#1593;&amp;#1606; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1583;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1575;&amp;#1602;&amp;#1577; &amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 26 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1575;&amp;#1608;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1593;&amp;#1587;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1606; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1593;&amp;#1587;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1583;&amp;#1575;&amp;#1569; &amp;#1606;&amp;#1578;&amp;#1606;&amp;#1575;&amp;#1608;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1581;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1593;&amp;#1583; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1588;&amp;#1608;&amp;#1585;&amp;#1576;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1583;&amp;#1587;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1575;&amp;#1610; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1583;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1601;&amp;#1608;&amp;#1575;&amp;#1603;&amp;#1607; &amp;#1581;&amp;#1604;&amp;#1608;&amp;#1577; &amp;#1608;&amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1578;&amp;#1601;&amp;#1575;&amp;#1581; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1593;&amp;#1606;&amp;#1576; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1578;&amp;#1605;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1603;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1606;&amp;#1593;&amp;#1605;&amp;#1607;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 27 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1580;&amp;#1605;&amp;#1593;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1610;&amp;#1608;&amp;#1605; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1576;&amp;#1578; &amp;#1585;&amp;#1610;&amp;#1581; &amp;#1576;&amp;#1575;&amp;#1585;&amp;#1583;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1585;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581;&amp;#1608;&amp;#1606; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1594;&amp;#1610;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1576;&amp;#1578;&amp;#1604;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1608;&amp;#1575;&amp;#1585;&amp;#1593; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1576;&amp;#1610;&amp;#1608;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1581;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1592;&amp;#1604;&amp;#1575;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1593;&amp;#1583; &amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1589;&amp;#1601;&amp;#1575; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1608;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1592;&amp;#1607;&amp;#1585;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1605;&amp;#1606; &amp;#1580;&amp;#1583;&amp;#1610;&amp;#1583;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1585;&amp;#1580; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1604;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 28 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604; &amp;#1578;&amp;#1592;&amp;#1607;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1580;&amp;#1608;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1585; &amp;#1610;&amp;#1606;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1575;&amp;#1608;&amp;#1604; &amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1580;&amp;#1608;&amp;#1605; &amp;#1601;&amp;#1604;&amp;#1575; &amp;#1606;&amp;#1602;&amp;#1583;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604; &amp;#1587;&amp;#1575;&amp;#1603;&amp;#1606; &amp;#1608;&amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1606;&amp;#1575;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1605;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1578;&amp;#1588;&amp;#1585;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1605;&amp;#1606; &amp;#1580;&amp;#1583;&amp;#1610;&amp;#1583;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1576;&amp;#1581;&amp;#1575;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1606;&amp;#1607;&amp;#1575;&amp;#1585;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 29 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1593;&amp;#1585; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1610;&amp;#1585; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1605;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1581;&amp;#1605;&amp;#1604;&amp;#1578;&amp;#1607; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1581;&amp;#1589;&amp;#1607; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1603;&amp;#1578;&amp;#1608;&amp;#1585; &amp;#1576;&amp;#1593;&amp;#1606;&amp;#1575;&amp;#1610;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1604;&amp;#1607; &amp;#1593;&amp;#1604;&amp;#1575;&amp;#1580;&amp;#1575; &amp;#1605;&amp;#1601;&amp;#1610;&amp;#1583;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1575;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1603;&amp;#1578;&amp;#1608;&amp;#1585; &amp;#1610;&amp;#1580;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1575;&amp;#1581;&amp;#1577; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1585;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1604;&amp;#1575;&amp;#1580; &amp;#1601;&amp;#1610; &amp;#1605;&amp;#1608;&amp;#1593;&amp;#1583;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1593;&amp;#1583; &amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579; &amp;#1604;&amp;#1610;&amp;#1575;&amp;#1604; &amp;#1588;&amp;#1601;&amp;#1610; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1605;&amp;#1583; &amp;#1604;&amp;#1604;&amp;#1607; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1601;&amp;#1575;&amp;#1569;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 30 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1601;&amp;#1585;&amp;#1581; &amp;#1608;&amp;#1587;&amp;#1585;&amp;#1608;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1604;&amp;#1576;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1579;&amp;#1610;&amp;#1575;&amp;#1576;&amp;#1575; &amp;#1580;&amp;#1583;&amp;#1610;&amp;#1583;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1589;&amp;#1604;&amp;#1610; &amp;#1589;&amp;#1604;&amp;#1575;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1593;&amp;#1575;&amp;#1610;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1610;&amp;#1585;&amp;#1575;&amp;#1606; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1585;&amp;#1601;&amp;#1575;&amp;#1602;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1605;&amp;#1606;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1576;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1610;&amp;#1583;&amp;#1610;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1604;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1575;&amp;#1581;&amp;#1575;&amp;#1578;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1593;&amp;#1583; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1593;&amp;#1603; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1608;&amp;#1609;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1604; &amp;#1593;&amp;#1575;&amp;#1605; &amp;#1608;&amp;#1606;&amp;#1581;&amp;#1606; &amp;#1576;&amp;#1582;&amp;#1610;&amp;#1585;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 31 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1578;&amp;#1606;&amp;#1575; &amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1581;&amp;#1578;&amp;#1607;&amp;#1575; &amp;#1606;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1592;&amp;#1604;&amp;#1607;&amp;#1575; &amp;#1576;&amp;#1575;&amp;#1585;&amp;#1583; &amp;#1608;&amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1603;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577; &amp;#1593;&amp;#1589;&amp;#1601;&amp;#1608;&amp;#1585; &amp;#1589;&amp;#1594;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1594;&amp;#1606;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1601;&amp;#1608;&amp;#1585; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1602;&amp;#1610; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577; &amp;#1603;&amp;#1604; &amp;#1610;&amp;#1608;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1585;&amp;#1610;&amp;#1601; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1593; &amp;#1579;&amp;#1605;&amp;#1575;&amp;#1585;&amp;#1607;&amp;#1575; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1608;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585; &amp;#1608;&amp;#1606;&amp;#1593;&amp;#1578;&amp;#1606;&amp;#1610; &amp;#1576;&amp;#1607;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 32 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1608;&amp;#1602;&amp;#1578; &amp;#1579;&amp;#1605;&amp;#1610;&amp;#1606; &amp;#1580;&amp;#1583;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1610;&amp;#1608;&amp;#1605; &amp;#1601;&amp;#1610;&amp;#1607; &amp;#1604;&amp;#1610;&amp;#1604; &amp;#1608;&amp;#1606;&amp;#1607;&amp;#1575;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1587;&amp;#1578;&amp;#1610;&amp;#1602;&amp;#1592; &amp;#1605;&amp;#1576;&amp;#1603;&amp;#1585;&amp;#1575; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1584;&amp;#1607;&amp;#1576; &amp;#1604;&amp;#1604;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1608;&amp;#1593;&amp;#1583;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1606; &amp;#1610;&amp;#1581;&amp;#1587;&amp;#1606; &amp;#1575;&amp;#1587;&amp;#1578;&amp;#1593;&amp;#1605;&amp;#1575;&amp;#1604; &amp;#1608;&amp;#1602;&amp;#1578;&amp;#1607; &amp;#1610;&amp;#1606;&amp;#1580;&amp;#1581;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1578;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1579;&amp;#1608;&amp;#1575;&amp;#1606;&amp;#1610;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1604; &amp;#1583;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1577; &amp;#1604;&amp;#1607;&amp;#1575; &amp;#1602;&amp;#1610;&amp;#1605;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1587;&amp;#1578;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1602;&amp;#1578; &amp;#1601;&amp;#1610;&amp;#1605;&amp;#1575; &amp;#1610;&amp;#1606;&amp;#1601;&amp;#1593;&amp;#1606;&amp;#1575;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 33 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1604;&amp;#1575;&amp;#1583;&amp;#1610; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577; &amp;#1608;&amp;#1594;&amp;#1575;&amp;#1604;&amp;#1610;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1580;&amp;#1576;&amp;#1575;&amp;#1604; &amp;#1593;&amp;#1575;&amp;#1604;&amp;#1610;&amp;#1577; &amp;#1608;&amp;#1587;&amp;#1607;&amp;#1608;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1585;&amp;#1610; &amp;#1601;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1606;&amp;#1607;&amp;#1585; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1593;&amp;#1576;&amp;#1607;&amp;#1575; &amp;#1603;&amp;#1585;&amp;#1610;&amp;#1605; &amp;#1608;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1604;&amp;#1575;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1593;&amp;#1575; &amp;#1604;&amp;#1582;&amp;#1610;&amp;#1585; &amp;#1576;&amp;#1604;&amp;#1575;&amp;#1583;&amp;#1606;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1576; &amp;#1576;&amp;#1604;&amp;#1575;&amp;#1583;&amp;#1606;&amp;#1575; &amp;#1608;&amp;#1606;&amp;#1601;&amp;#1583;&amp;#1610;&amp;#1607;&amp;#1575; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1585;&amp;#1608;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1581;&amp;#1575;&amp;#1601;&amp;#1592; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1579;&amp;#1585;&amp;#1608;&amp;#1575;&amp;#1578;&amp;#1607;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1593;&amp;#1575;&amp;#1588;&amp;#1578; &amp;#1576;&amp;#1604;&amp;#1575;&amp;#1583;&amp;#1610; &amp;#1581;&amp;#1585;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Form</source>
        <translation>دروس تعلم الكتابة</translation>
    </message>
    <message>
        <source>Arabic Windows Keyboard</source>
        <translation>لوحة مفاتيح ويندوز العربية</translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation>الدرس رقم</translation>
    </message>
    <message>
        <source>Previous lesson</source>
        <translation>الدرس السابق</translation>
    </message>
    <message>
        <source>Practise lesson</source>
        <translation>تدرب على الدرس</translation>
    </message>
    <message>
        <source>Learn lesson</source>
        <translation>تعلم الدرس</translation>
    </message>
    <message>
        <source>Play typing game</source>
        <translation>العب لعبة الكتابة</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>العب</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>الدرس التالي</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>ادخال</translation>
    </message>
    <message>
        <source>add text of lesson 1 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الأول: صف الارتكاز، ش س ي ب، ت ن م ك&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;مرحبًا بك في تعلم الكتابة باللمس على لوحة المفاتيح العربية. في هذا الدرس الأول تتعلم أين تستقر أصابعك. يسمى هذا المكان &lt;b&gt;صف الارتكاز&lt;/b&gt;، وهو صف الحروف الأوسط في لوحة المفاتيح. من صف الارتكاز يصل كل إصبع إلى مفاتيحه، وبعد كل ضغطة يعود إلى المكان نفسه. من يكتب باللمس لا ينظر إلى لوحة المفاتيح، فهو يعرف مكان كل حرف لأن كل إصبع يبدأ دائمًا من المفتاح نفسه.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;ضع خنصر يدك اليسرى على ش، والبنصر على س، والوسطى على ي، والسبابة على ب. وضع سبابة يدك اليمنى على ت، والوسطى على ن، والبنصر على م، والخنصر على ك. ويستريح الإبهامان بخفة على مفتاح المسافة. يحمل المفتاحان ب و ت عادة نتوءًا صغيرًا تحسه بإصبعك، فتجد السبابتان مكانهما دون أن تنظر.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;لكل إصبع رقم ولون. تلون لوحة المفاتيح الظاهرة على الشاشة مفاتيح كل درس بلون الإصبع الذي يكتبها، ويستعمل هذا النص الألوان نفسها:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الرقم&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اللون&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;1&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#859399&quot; style=&quot;color:#ffffff;&quot;&gt;الرمادي&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;2&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#f07598&quot; style=&quot;color:#ffffff;&quot;&gt;الوردي&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;3&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#409ec9&quot; style=&quot;color:#ffffff;&quot;&gt;الأزرق&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;4&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#94ba6d&quot; style=&quot;color:#ffffff;&quot;&gt;الأخضر&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;0&lt;/td&gt;&lt;td&gt;الإبهام&lt;/td&gt;&lt;td&gt;مفتاح المسافة&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;مفتاح Shift&lt;/td&gt;&lt;td bgcolor=&quot;#FFF000&quot;&gt;الأصفر&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;مفتاح Ctrl&lt;/td&gt;&lt;td bgcolor=&quot;#00FF00&quot;&gt;الأخضر الفاتح&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;أبقِ معصميك مسترخيين ومرفوعين قليلًا وأصابعك منحنية، واضغط كل مفتاح بنقرة قصيرة خفيفة. بعد كل حرف يعود الإصبع إلى مفتاحه في صف الارتكاز. واكتب المسافة بين الكلمات بالإبهام على مفتاح المسافة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ش&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;س&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ي&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ن&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ك&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; اضغط بالفأرة مفتاحًا من مفاتيح اللوحة الظاهرة على الشاشة: تعرض الصورة المجاورة لها اليد التي تكتبه، وعلى الإصبع نقطة ملونة. وعندما تترك المفتاح تعود الصورة إلى اليدين على صف الارتكاز.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ششش  ششش  ششش  ششش&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سسس  سسس  سسس  سسس&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ييي  ييي  ييي  ييي&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ننن  ننن  ننن  ننن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ككك  ككك  ككك  ككك&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شب  شت  شن  سب  ست  سن  يب  يت  ين  بب  بت  بن  تب  تت  تن  نب  نت  نن  مب  مت  من  كب  كت  كن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مشم  سشس  مسم  سسس  ميم  سيس  مبم  سبس  متم  ستس  منم  سنس  ممم  سمس  مكم  سكس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بيت   كتب   سمك   شمس   بنت   نسب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سبت   كبش   مسك   يكتب   سكين   بين&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تين   ستين   يمين   مسكين   كتبت   نسيت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بنيت   سمين&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 1 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_1 R3_2 R3_3 R3_4 R3_7 R3_8 R3_9 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 2 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثاني: ث، ه بالإصبعين الأوسطين&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;في هذا الدرس يغادر الإصبعان الأوسطان صف الارتكاز لأول مرة. يمتد كل منهما صفًا واحدًا إلى الأعلى ليكتب حرفه الجديد: ث لوسطى اليد اليسرى، و ه لوسطى اليد اليمنى. وتتدرب عليهما مع ي و ن، وهما مفتاحا الإصبعين الأوسطين في صف الارتكاز.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;حرك الإصبع الذي يكتب وحده، وأبقِ الأصابع الأخرى على مفاتيحها، ثم أعد الإصبع الأوسط إلى مكانه فور كتابة الحرف.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يأخذ حرف الهاء أشكالًا كثيرة في الكتابة (هـ في أول الكلمة، و ـهـ في وسطها، و ـه في آخرها)، لكنه مفتاح واحد دائمًا، والحاسوب يختار الشكل المناسب بنفسه.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ث&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ه&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ه&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليسرى (الإصبع رقم 2): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ه&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليمنى (الإصبع رقم 2): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; انطق كل حرف بصوت خافت وأنت تكتبه، فذلك يساعد أصابعك على حفظ الطريق.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثثث  ثثث  ثثث  ثثث&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ههه  ههه  ههه  ههه&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثب  ثت  ثن  هب  هت  هن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مثم  سثس  مهم  سهس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثمن   ثبت   مثبت   كثيب   ثمين   بهت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نهب   سهم   بيته   كتبه   منه   نبهت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثم   هي   هم   همس   مهن   بينهم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;منهم&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 2 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_3 R2_8 R3_3 R3_8</translation>
    </message>
    <message>
        <source>add text of lesson 3 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثالث: ت ى ف ب&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يضيف هذا الدرس الحرفين ف و ى، وتتدرب عليهما مع ت و ب، وهما مفتاحا السبابتين في صف الارتكاز. السبابة أقوى الأصابع وأكثرها حركة، ولهذا تعتني كل سبابة بعمودها من المفاتيح وبالعمود المجاور له نحو وسط لوحة المفاتيح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الألف المقصورة ى تشبه الياء بلا نقطتين، ولا تأتي إلا في آخر الكلمة مثل فتى ومشى. انتبه ألا تكتب ي في موضع ى، فهما حرفان مختلفان عند الحاسوب.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ى&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ى&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ف&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ف&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ى&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ف&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; اكتب ببطء وانتظام في البداية؛ السرعة تأتي وحدها مع التمرين، أما الخطأ الذي يصير عادة فيصعب التخلص منه.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ىىى  ىىى  ىىى  ىىى&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ففف  ففف  ففف  ففف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تب  تت  تن  ىب  ىت  ىن  فب  فت  فن  بب  بت  بن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;متم  ستس  مىم  سىس  مفم  سفس  مبم  سبس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فتى   نفى   مشى   بكى   ينفي   سفن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كيف   سيف   نفس   فيه   فهم   كشف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نسف   نفت   يكفي   منفى   مستشفى   مبنى&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 3 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_7 R4_7 R3_4 R2_5</translation>
    </message>
    <message>
        <source>add text of lesson 4 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الرابع: ق ز م ب&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;حرفان جديدان: ق و ز، وتتدرب عليهما مع م و ب اللذين تعرفهما. يبين الجدول الإصبع الذي يكتب كل حرف منهما على لوحة مفاتيحك، فأبقِ الأصابع الأخرى على صف الارتكاز بينما يمتد إصبع واحد.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;للقاف نقطتان فوقها وللفاء نقطة واحدة، فانطق الحرف وأنت تكتبه حتى لا تخلط بينهما. والزاي هي الراء بنقطة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ق&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ز&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 3): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 3): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; إذا أخطأت مفتاحًا فلا تنظر إلى يديك، بل انظر إلى صورة اليد بجانب لوحة المفاتيح، أو اضغط المفتاح بالفأرة لترى الإصبع الصحيح.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ققق  ققق  ققق  ققق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ززز  ززز  ززز  ززز&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قب  قت  قن  زب  زت  زن  مب  مت  من  بب  بت  بن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مقم  سقس  مزم  سزس  ممم  سمس  مبم  سبس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قسم   زيت   قفز   زمن   سقف   نزف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;زنبق   بقي   يقيس   مقبس   تقي   زيتي&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قمقم   قزم   زبيب&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 4 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R2_4 R4_10 R3_9 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 5 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الخامس: ت م خ ة&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يعلمك هذا الدرس الحرفين خ و ة مع ت و م. الخاء هي الحاء بنقطة فوقها. والتاء المربوطة ة تختم كلمات عربية كثيرة مثل بسمة وخيمة وسمكة.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;للتاء المربوطة مفتاح خاص بها، وليست هاءً أضيفت إليها نقطتان، فاستعمل مفتاحها كلما كتبتها.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;خ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;خ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ة&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ة&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 3): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;خ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 3): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ة&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; حافظ على إيقاع ثابت: الضغطات المتساوية في الزمن أفضل من دفعات سريعة تتبعها وقفات.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خخخ  خخخ  خخخ  خخخ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ةةة  ةةة  ةةة  ةةة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تب  تت  تن  مب  مت  من  خب  خت  خن  ةب  ةت  ةن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;متم  ستس  ممم  سمس  مخم  سخس  مةم  سةس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خبز   خيمة   خمسة   شيخ   نسخة   مخزن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بخت   خفيف   ثقة   بسمة   قمة   نخبة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سمكة   شبكة   خزنة&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 5 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_7 R4_8 R3_9 R2_9</translation>
    </message>
    <message>
        <source>add text of lesson 6 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس السادس: ك ج ت ا&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الألف ا من أكثر الحروف تكرارًا في العربية، فمن المفيد أن تتقنها. ومعها في هذا الدرس الجيم ج، وتتدرب عليهما مع ك و ت.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الجيم في الصف العلوي، فاحرص على أن يعود الإصبع إلى صف الارتكاز بعد كتابتها، ثم اكتب الحرف التالي.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ك&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ج&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ج&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ا&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ج&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز مفتاحًا واحدًا إلى اليسار على الصف نفسه ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; تذكر: لا تنظر إلى لوحة المفاتيح. إن لم تجد حرفًا فاضغطه بالفأرة على لوحة المفاتيح الظاهرة على الشاشة لترى الإصبع الذي يكتبه.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ككك  ككك  ككك  ككك&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ججج  ججج  ججج  ججج&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ااا  ااا  ااا  ااا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كب  كت  كن  جب  جت  جن  تب  تت  تن  اب  ات  ان&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مكم  سكس  مجم  سجس  متم  ستس  مام  ساس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتاب   باب   تاج   جبن   نجاة   مكتبة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سجن   ثابت   فاكهة   قاسم   مكان   زجاج&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خاتم   جاسم   باقة   نجمة&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 6 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_10 R2_11 R3_6 R3_7</translation>
    </message>
    <message>
        <source>add text of lesson 7 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس السابع: ع، ؤ&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;العين ع من الحروف الخاصة بالعربية، وهي كثيرة في الكلمات اليومية مثل عين وعمل وعلم. والهمزة على الواو ؤ تأتي في كلمات مثل مؤمن وسؤال. وتتدرب عليهما مع حروف تعرفها من قبل.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;ابحث في الجدول عن الإصبع الذي يكتب ؤ على لوحتك: الهمزة على الواو حرف قائم بذاته، وليست واوًا تتبعها همزة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ع&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ع&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ؤ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ؤ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ع&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ؤ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليسرى (الإصبع رقم 2): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; حين يمتد إصبع إلى صف آخر أبقِ اليد في مكانها، ولا تحرك إلا الإصبع.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ععع  ععع  ععع  ععع&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ؤؤؤ  ؤؤؤ  ؤؤؤ  ؤؤؤ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عب  عت  عن  ؤب  ؤت  ؤن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;معم  سعس  مؤم  سؤس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عين   عمق   جمع   معنى   مؤمن   عنب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عجب   تعب   نعم   شعب   عشب   عاش&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مؤسسة   مؤقت   مؤنث   عجين   ساعة   تؤمن&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 7 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_7 R4_4 R3_7 R3_3</translation>
    </message>
    <message>
        <source>add text of lesson 8 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثامن: ص، ل&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الصاد ص واللام ل حرفا هذا الدرس الجديدان، وتتدرب عليهما مع ب و س. واللام من أكثر حروف العربية استعمالًا لأنها في أداة التعريف «ال».&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;حين تأتي اللام قبل الألف تظهران في الكتابة متصلتين بالشكل لا، لكنك تكتبهما حرفين متتاليين: ل ثم ا.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ص&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ل&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ل&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 3): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ل&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز مفتاحًا واحدًا إلى اليمين على الصف نفسه ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; اكتب أداة التعريف «ال» مع كلمات كثيرة: الباب، الكتاب، الصيف. هذا التمرين وحده يدرب أصابعك على أكثر حروف العربية تكرارًا.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صصص  صصص  صصص  صصص&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;للل  للل  للل  للل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صب  صت  صن  لب  لت  لن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مصم  سصس  ملم  سلس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صيف   لعب   قلم   سلام   صلاة   فصل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نصل   لص   لصق   ملعب   قصص   صنع&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;لمس   ليل   كلام   جميل   خليل   فلفل&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 8 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_5 R2_2 R3_4 R2_2 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 9 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس التاسع: ح و ر&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;ثلاثة حروف جديدة: الحاء ح والواو و والراء ر. للحاء شكل الخاء والجيم نفسه بلا نقطة، والواو والراء لا تتصلان بالحرف الذي بعدهما.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;في هذا الدرس يمتد بعض الأصابع إلى الصف العلوي وبعضها إلى الصف السفلي. تتبع في الجدول الطريق الذي يسلكه كل إصبع، وتمرن على كل حرف وحده قبل الكلمات.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ح&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;و&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ر&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليمنى (الإصبع رقم 2): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; إذا تعبت يداك فاسترح قليلًا. التمرين القصير كل يوم أنفع من تمرين طويل مرة في الأسبوع.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ححح  ححح  ححح  ححح&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ووو  ووو  ووو  ووو&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ررر  ررر  ررر  ررر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حب  حت  حن  وب  وت  ون  رب  رت  رن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;محم  سحس  موم  سوس  مرم  سرس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حر   حوت   روح   بحر   نور   حرير&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سور   ورق   حوار   رحمة   حروف   سوق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ورش   وحش   حليب   رسول&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 9 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_10 R4_9 R4_5 R3_4 R3_8 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 10 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس العاشر: ط د غ&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;حروف هذا الدرس الطاء ط والدال د والغين غ. الغين هي العين بنقطة فوقها، والدال مثل الواو والراء لا تتصل بالحرف الذي بعدها.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;بعد هذا الدرس تعرف أصابعك معظم حروف العربية. جرب أن تكتب كلمات من عندك بالحروف التي تعلمتها.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ط&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ط&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;د&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;د&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;غ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ط&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز مفتاحًا واحدًا إلى اليمين على الصف نفسه ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;د&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى ومفتاحين إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى ومفتاحين إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; ارجع إلى الدروس السابقة من حين إلى آخر بزر «الدرس السابق»، فالمراجعة تثبت ما تعلمته.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ططط  ططط  ططط  ططط&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ددد  ددد  ددد  ددد&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;غغغ  غغغ  غغغ  غغغ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;طب  طت  طن  دب  دت  دن  غب  غت  غن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مطم  سطس  مدم  سدس  مغم  سغس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;طفل   دار   غرب   غيمة   دفتر   طريق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;غابة   مدرسة   طيور   دجاج   غراب   بطاطا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;دقيق   غزال   مطر&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 10 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_11 R2_12 R2_6 R3_10 R3_4 R3_7</translation>
    </message>
    <message>
        <source>add text of lesson 11 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الحادي عشر: ض ذ ظ&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الضاد ض حرف تنفرد به العربية حتى سميت «لغة الضاد». ومعها في هذا الدرس الذال ذ والظاء ظ. هذه الحروف الثلاثة بعيدة عن صف الارتكاز، فتحتاج أصابعك إلى مد أطول.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;مد الإصبع وحده إلى المفتاح البعيد وأبقِ اليد فوق صف الارتكاز، ثم أعد الإصبع فورًا. بهذا لا تفقد الأصابع الأخرى مكانها.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ض&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ذ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ظ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفين إلى الأعلى ومفتاحين إلى اليسار ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; انطق الكلمة كاملة قبل أن تكتبها، ثم اكتبها دون توقف بين الحروف.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ضضض  ضضض  ضضض  ضضض&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذذذ  ذذذ  ذذذ  ذذذ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ظظظ  ظظظ  ظظظ  ظظظ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ضب  ضت  ضن  ذب  ذت  ذن  ظب  ظت  ظن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مضم  سضس  مذم  سذس  مظم  سظس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب   ظل   ضرب   نظر   ذكي   ضيف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حظ   ظهر   مريض   ذراع   ضابط   نظيف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذيل   عظيم   بيض&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 11 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_1 R1_1 R4_11 R3_1 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 12 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثاني عشر: ء ئ ر&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تكتب الهمزة على السطر ء أو على كرسي: على الياء ئ، أو على الواو ؤ (الدرس السابع)، أو على الألف (الدرس السابع عشر). يعلمك هذا الدرس الهمزة على السطر والهمزة على الياء مع الراء.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;لكل شكل من أشكال الهمزة مفتاحه، فاختر المفتاح حسب موضع الهمزة في الكلمة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ء&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ئ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ئ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ر&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليسرى (الإصبع رقم 2): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ئ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 3): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1): يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; كلمات مثل ماء وسماء وشيء تنتهي بالهمزة على السطر، وكلمات مثل بئر ورئيس فيها همزة على الياء.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ءءء  ءءء  ءءء  ءءء&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ئئئ  ئئئ  ئئئ  ئئئ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ررر  ررر  ررر  ررر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ءب  ءت  ءن  ئب  ئت  ئن  رب  رت  رن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مءم  سءس  مئم  سئس  مرم  سرس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ماء   سماء   بئر   شيء   رئيس   جزء&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قائد   سائل   هدوء   ضوء   دفء   طائر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مساء   بناء&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;ليس لهذا الدرس نص تمرين خاص به. عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;العب&lt;/b&gt; في الأسفل لتصطاد حروف هذا الدرس في لعبة الفضاء، أو اكتب نصوص التمرين في &lt;b&gt;التدريب&lt;/b&gt; من قائمة البداية. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 12 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R4_3 R4_2 R4_5 R3_4 R3_2 R3_3</translation>
    </message>
    <message>
        <source>add text of lesson 13 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثالث عشر: التشكيل، الفتحة والكسرة&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تكتب العربية عادة بلا حركات، لكن كتب الأطفال والشعر والنصوص التعليمية تظهرها علامات صغيرة فوق الحروف أو تحتها: هذا هو &lt;i&gt;التشكيل&lt;/i&gt;. وعلى لوحة المفاتيح كل علامة حرف مستقل، تكتبه بعد الحرف الذي يحمله مباشرة مع الضغط على مفتاح Shift.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يعلمك هذا الدرس الفتحة (خط صغير فوق الحرف)، وتنوين الفتح (خطان فوق الحرف)، والكسرة (خط صغير تحت الحرف)، وتنوين الكسر (خطان تحت الحرف).&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـَ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـً&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـِ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـٍ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـَ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـً&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 3) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـِ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـٍ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 3) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; اضغط مفتاح SHIFT في لوحة المفاتيح الظاهرة على الشاشة بالفأرة وأبقه مضغوطًا: تظهر على المفاتيح الحروف والعلامات التي تكتبها مع Shift.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بَ تَ نَ مَ سَ يَ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بً تً نً مً سً يً&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تِ نِ مِ سِ يِ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٍ تٍ نٍ مٍ سٍ يٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بَ تً نِ مٍ سَ يً بِ تٍ نَ مً سِ يٍ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كَتَبَ   جَلَسَ   فَتَحَ   شَرِبَ   سَمِعَ   عَلِمَ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كِتَابًا   بَابًا   قَمَرًا   بِكِتَابٍ   بِقَلَمٍ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَرِبَ مَاءً بَارِدًا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جَلَسَ عَلَى بَابِ بَيتٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فَتَحَ بَابًا بِمِفتَاحٍ&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 13 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R2_1 R2_2 R3_1 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 14 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الرابع عشر: الضمة وتنوين الضم&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الضمة واو صغيرة فوق الحرف تدل على صوت الضم القصير، كما في كُتُب. وتنوين الضم ضمتان فوق آخر الكلمة، كما في قَلَمٌ وبَابٌ.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تكتب العلامة دائمًا بعد الحرف الذي يحملها، ويضغط مفتاح Shift باليد الأخرى: إذا كانت العلامة على مفتاح من مفاتيح اليد اليسرى ضغط خنصر اليد اليمنى مفتاح Shift، والعكس بالعكس.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـُ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـٌ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; (ومع Shift: ]) &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; (ومع Shift: [)، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـُ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليسرى (الإصبع رقم 2) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـٌ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; اقرأ الكلمة المشكولة بصوت عالٍ قبل كتابتها، فالحركة التي تسمعها هي العلامة التي تكتبها.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بُ تُ نُ مُ سُ يُ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٌ تٌ نٌ مٌ سٌ يٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بُ تٌ نُ مٌ سُ يٌ بُ تٌ نُ مٌ سُ يٌ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كُتُبٌ   رُسُلٌ   قَلَمٌ   بَابٌ   وَلَدٌ   مُدُنٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جَمَلٌ   عُمَرُ   نُورٌ   سُوقٌ   دُرُوسٌ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;هَذَا قَلَمٌ جَمِيلٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;لِلوَلَدِ كُتُبٌ كَثِيرَةٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عُمَرُ وَلَدٌ مُجتَهِدٌ&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 14 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R2_3 R2_4 R3_3 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 15 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الخامس عشر: الكسرة وتنوين الكسر&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الكسرة خط صغير تحت الحرف يدل على صوت الكسر القصير، كما في كِتَاب وبِنت. وتنوين الكسر كسرتان تحت آخر الكلمة، كما في كِتَابٍ وبَيتٍ.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تأتي الكسرة كثيرًا بعد حرفي الجر بِـ و لِـ. تمرن على كلمات مثل بِقَلَمٍ ولِلبَيتِ حتى تجمع أصابعك بين الحروف والعلامات دون توقف.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـِ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـٍ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـِ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـٍ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 3) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; ارفع إصبعك عن مفتاح Shift بعد العلامة مباشرة، وإلا كتبت الحرف التالي من طبقة Shift أيضًا.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تِ نِ مِ سِ يِ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٍ تٍ نٍ مٍ سٍ يٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تٍ نِ مٍ سِ يٍ بِ تٍ نِ مٍ سِ يٍ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كِتَابٍ   بِلَادٍ   رِجَالٍ   جِبَالٍ   مَدِينَةٍ   سِبَاقٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِيلٍ   عِنَبٍ   بِقَلَمٍ   لِلبَيتِ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مَشَى فِي مَدِينَةٍ كَبِيرَةٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كَتَبَ بِقَلَمٍ جَدِيدٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِي البَيتِ كِتَابٌ&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 15 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_1 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 16 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس السادس عشر: السكون والشدة&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;السكون دائرة صغيرة فوق الحرف تدل على أنه لا يحمل حركة، كما في الكاف في مَكْتَب. والشدة تدل على أن الحرف مكرر مرتين، كما في سُكَّر.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;قد يحمل الحرف شدة وحركة معًا، مثل الكاف في سُكَّر. اكتب الشدة أولًا ثم الحركة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـْ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ـّ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; (ومع Shift: ]) &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt; (ومع Shift: ـِ)، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـْ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليسرى (الإصبع رقم 2) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ـّ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليسرى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفين إلى الأعلى ومفتاحين إلى اليسار ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; التشكيل الكامل يبطئ الكتابة في البداية، فتمرن عليه قليلًا كل يوم حتى يصبح جزءًا طبيعيًا من كتابتك.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بْ تْ نْ مْ سْ يْ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بّ تّ نّ مّ سّ يّ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بْ تّ نْ مّ سْ يّ بْ تّ نْ مّ سْ يّ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مِنْ   عَنْ   قُلْ   مَكْتَبٌ   مَدْرَسَةٌ   بَحْرٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَمْسٌ   سُكَّرٌ   مُدَرِّسٌ   قِطَّةٌ   جَدَّةٌ&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِي المَدْرَسَةِ مُدَرِّسٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَرِبْتُ شَايًا بِسُكَّرٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;الشَّمْسُ فَوْقَ البَحْرِ&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 16 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>Shift R4_3 R1_1 R3_3 R3_1</translation>
    </message>
    <message>
        <source>add text of lesson 17 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس السابع عشر: الهمزة على الألف (أ) وتحتها (إ)&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الألف مع الهمزة فوقها أ تأتي في كلمات كثيرة مثل أب وأم وسأل، والألف مع الهمزة تحتها إ تأتي في أول كلمات مثل إلى وإنسان. لكل منهما مفتاحه، وكلتاهما تكتب مع Shift.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وهناك أيضًا الألف الممدودة آ كما في آمن وقرآن. اضغط مفتاح SHIFT في لوحة المفاتيح الظاهرة على الشاشة وأبقه مضغوطًا لتجد مفتاحها.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;أ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;إ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليسرى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; (ومع Shift: ـ) &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; (ومع Shift: [)، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;أ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليمنى (الإصبع رقم 1) مع الضغط على مفتاح Shift بخنصر اليد اليسرى: يمتد الإصبع من مفتاحه في صف الارتكاز مفتاحًا واحدًا إلى اليسار على الصف نفسه ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;إ&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;السبابة&lt;/span&gt; في اليد اليسرى (الإصبع رقم 1) مع الضغط على مفتاح Shift بخنصر اليد اليمنى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى ومفتاحين إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; في أول الكلمة تكتب الهمزة فوق الألف أ إذا كانت مفتوحة أو مضمومة، وتحتها إ إذا كانت مكسورة.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أأأ  أأأ  أأأ  أأأ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;إإإ  إإإ  إإإ  إإإ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أب  أت  أن  إب  إت  إن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مأم  سأس  مإم  سإس&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كلمات&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أب   أم   أخ   أسد   أرض   أمل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أكل   سأل   رأس   بدأ   قرأ   إسلام&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;إنسان   إبرة   إلى   إخوة   إذا&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أكل أخي تفاحة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب الإنسان إلى العمل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سأل أبي عن الأسد&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 17 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_7 R2_6 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 18 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body dir=&quot;rtl&quot; style=&quot;font-size:12pt;&quot;&gt;
&lt;h2 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;الدرس الثامن عشر: علامات الترقيم، النقطة والفاصلة والفاصلة المنقوطة&lt;/h2&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;علامات الترقيم تجعل النص واضحًا لقارئه. النقطة تنهي الجملة، والفاصلة تفصل بين أجزاء الجملة، والفاصلة المنقوطة تفصل بين جملتين بينهما صلة، وعلامة الاستفهام تنهي السؤال.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;للفاصلة والفاصلة المنقوطة وعلامة الاستفهام في العربية أشكال خاصة (، ؛ ؟) تختلف عن أشكالها في الإنجليزية (, ; ?)، فاستعمل المفاتيح العربية التي يبينها الجدول.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;هذا هو الدرس الأخير. تعرف أصابعك الآن حروف العربية وعلامات التشكيل والترقيم. تابع التمرين بنصوص التدريب والألعاب حتى تصبح كتابتك سريعة ودقيقة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;المفاتيح الجديدة&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot; dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;tr&gt;&lt;th&gt;الحرف&lt;/th&gt;&lt;th&gt;المفتاح&lt;/th&gt;&lt;th&gt;الإصبع&lt;/th&gt;&lt;th&gt;اليد&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;.&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;،&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;؛&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;؟&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt;&lt;/td&gt;&lt;td&gt;اليمنى&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;وتلون لوحة المفاتيح في الأعلى أيضًا &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt; (ومع Shift: ,)، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;كيف يصل كل إصبع إلى مفتاحه&lt;/h3&gt;
&lt;ul dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;.&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;البنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 3) مع الضغط على مفتاح Shift بخنصر اليد اليسرى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;،&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;الوسطى&lt;/span&gt; في اليد اليمنى (الإصبع رقم 2) مع الضغط على مفتاح Shift بخنصر اليد اليسرى: هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;؛&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليسرى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأعلى مباشرة ثم يعود إلى مكانه.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;؟&amp;nbsp;&lt;/span&gt; يكتب بإصبع &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;الخنصر&lt;/span&gt; في اليد اليمنى (الإصبع رقم 4) مع الضغط على مفتاح Shift بخنصر اليد اليسرى: يمتد الإصبع من مفتاحه في صف الارتكاز صفًا واحدًا إلى الأسفل مائلًا قليلًا إلى اليمين ثم يعود إلى مكانه.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;&lt;b&gt;نصيحة:&lt;/b&gt; لا تضع مسافة قبل علامة الترقيم، وضع مسافة واحدة بعدها.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;تمرين&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب. قرأ. فهم. سمع.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب، قرأ، فهم، سمع،&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب؛ قرأ؛ فهم؛ سمع؛&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب؟ قرأ؟ فهم؟ سمع؟&lt;/p&gt;
&lt;h3 dir=&quot;rtl&quot; align=&quot;right&quot;&gt;جمل&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب الولد إلى المدرسة.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتبت الدرس، ثم قرأت الكتاب.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;هل فهمت الدرس؟&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جاء الصيف؛ فخرجنا إلى البحر.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أين الكتاب؟ هو على المكتب.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;في السوق خبز، وجبن، وزيت، وفاكهة.&lt;/p&gt;
&lt;hr /&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot;&gt;عندما تصل إلى نهاية الدرس اضغط زر &lt;b&gt;تعلم الدرس&lt;/b&gt; في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، أو زر &lt;b&gt;العب&lt;/b&gt; لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر &lt;b&gt;الدرس التالي&lt;/b&gt; ينقلك إلى الدرس الذي يليه.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 18 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_8 R4_9 R2_10 R4_11</translation>
    </message>
    <message>
        <source>add text of lesson 19 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>lesson 19 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 20 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>lesson 20 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 21 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 21 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 22 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 22 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 23 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 23 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 24 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 24 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 25 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 26 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 26 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 27 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 27 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 28 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 28 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 29 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 29 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 30 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 30 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 31 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 31 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 32 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 32 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 33 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 33 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSelectionWindow</name>
    <message><source>Select a typing game</source><translation>اختر لعبة كتابة</translation></message>
    <message><source>Falling keys game</source><translation>لعبة الحروف المتساقطة</translation></message>
    <message><source>Keys in space game</source><translation>لعبة حروف الفضاء</translation></message>
</context>
<context>
    <name>game1</name>
    <message><source>game1</source><translation>لبعة ١</translation></message>
    <message><source>LEVEL</source><translation>المستوي</translation></message>
    <message><source>LOST</source><translation>مفقود</translation></message>
    <message><source>SCORE</source><translation>النقاط</translation></message>
</context>
<context>
    <name>GamespaceWindow</name>
    <message><source>Form</source><translation>لعبة حروف الفضاء</translation></message>
    <message><source>Score</source><translation>نقاط</translation></message>
    <message><source>0</source><translation>0</translation></message>
    <message><source>Level</source><translation>المستوى</translation></message>
    <message><source>1</source><translation>1</translation></message>
    <message><source>Hit Rate</source><translation>سرعة الطرق</translation></message>
    <message><source>%</source><translation>%</translation></message>
</context>
</TS>
