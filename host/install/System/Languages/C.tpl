object TPersHolder
  P = <
    item
      Name = 'if'
      Description = 'if statement'
      Code.Strings = (
        'if (|) {'
        ''
        '}')
    end
    item
      Name = 'ifelse'
      Description = 'if-else statement'
      Code.Strings = (
        'if (|) {'
        ''
        '} else {'
        ''
        '}')
    end
    item
      Name = 'for'
      Description = 'for loop'
      Code.Strings = (
        'for (i = 0; i < n; i++) {'
        '    |'
        '}')
    end
    item
      Name = 'while'
      Description = 'while loop'
      Code.Strings = (
        'while (|) {'
        ''
        '}')
    end
    item
      Name = 'do'
      Description = 'do-while loop'
      Code.Strings = (
        'do {'
        '    |'
        '} while ();')
    end
    item
      Name = 'switch'
      Description = 'switch statement'
      Code.Strings = (
        'switch (|) {'
        'case 0:'
        '    break;'
        'default:'
        '    break;'
        '}')
    end
    item
      Name = 'struct'
      Description = 'structure declaration'
      Code.Strings = (
        'typedef struct {'
        '    |'
        '} name_t;')
    end
    item
      Name = 'main'
      Description = 'main function'
      Code.Strings = (
        '#include <stdio.h>'
        ''
        'int main(int argc, char *argv[])'
        '{'
        '    |'
        '    return 0;'
        '}')
    end>
end
